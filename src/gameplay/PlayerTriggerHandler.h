// On the player's bike: turns what the bike touches into game events. Crashes
// into vehicles and buildings cost XP (at most once every 6 seconds), hurdles
// fail the level, and waiting in a customer's or destination's volume fills
// the parking gauge until the pick-up or drop-off sequence runs and awards,
// completes or hands out the next order.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {
class AudioClip;
class Image;
class PathMover;
class Rigidbody;
}  // namespace engine

class SpawnHandler;

class PlayerTriggerHandler : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  // The gauge grows this much per physics step inside a volume.
  static constexpr float kFillStep = 0.01f;
  static constexpr float kPickUpFill = 0.9f;
  static constexpr float kDropOffFill = 1.0f;
  static constexpr double kPenaltyCooldown = 6.0;
  static constexpr int kCrashPenalty = 20;

  engine::Ref<SpawnHandler> spawnScript;
  engine::Ref<engine::Image> parkingImg;  // may be absent: then no gauge, no pick-up, no drop-off
  engine::Ref<engine::Image> blackoutImg;
  ObjectRef customer;
  bool once = false;
  bool minusXP = false;
  int fixMinusXp = 50;
  engine::Ref<engine::PathMover> smove;
  bool oncecall = false;
  std::shared_ptr<engine::AudioClip> Driver_Thankining;
  std::vector<ObjectRef> bikeinternal;  // 0, 1 give way to 2, 3 while a customer rides along
  engine::Ref<engine::Rigidbody> rb;
  ObjectRef ControlBtns;
  ObjectRef citymap;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  // Holds hurdle and crash rules off for 15 s, then lets the car drive on.
  engine::Routine Delaytraffic(engine::Ref<engine::GameObject> other);

 private:
  engine::Routine MinusXPReset();
  engine::Routine PickUpSequence();
  engine::Routine DropOffSequence();
  void TakePenalty();
  void FailAtZeroXP();
  void FillGauge(engine::GameObject& volume, bool pickUp);
  void PickUp(engine::GameObject& volume);
  void DropOff(engine::GameObject& volume);
  void ArriveAt(engine::GameObject& volume);
  void AfterPickUp();
  engine::Routine AfterDropOff();
  void ShowBlackout();
  void ShowDriving(bool shown);
  void HandPizzaOver(bool handing);
};
