// A hard crash throws the rider off: the seated rider gives way to a jointed
// figure (Ragdoll::Rig) that flies off the bike and falls as physics has it,
// and the rider is back in the saddle when the bike is reset, when a
// sequence parks it, or kBackAfter seconds later. The game's rules see none
// of it: the bike, its body and what counts as a crash stay as they were.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/kits/MotorbikeController.h"

class RiderRagdoll : public engine::Component {
 public:
  static constexpr float kCrashSpeed = 6.0f;  // m/s of impact that throws the rider
  static constexpr double kBackAfter = 3.0;   // seconds off the bike at most
  static constexpr float kThrowShare = 0.6f;  // of the impact speed, carried forwards
  static constexpr float kThrowUp = 3.0f;     // m/s upwards

  engine::Ref<engine::MotorbikeController> bike;
  engine::Ref<engine::GameObject> seated;  // the rider as it rides, hidden while thrown
  engine::Ref<engine::GameObject> thrown;  // the jointed figure, an inactive child of the bike meanwhile

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // Whether an impact of `speed` m/s with something tagged `tag` throws the rider off.
  static bool Throws(const std::string& tag, float speed);
  // Off the bike, flying at velocity (world, m/s).
  void Throw(const engine::Vector3& velocity);
  // Back in the saddle, the thrown figure put away as it was built.
  void Return();
  bool isThrown() const { return thrownNow_; }

 private:
  struct RestPose {
    engine::Ref<engine::Transform> part;
    engine::Vector3 position;
    engine::Quaternion rotation;
  };
  bool TimeToReturn() const;
  void RememberRest(engine::GameObject* object);

  std::vector<RestPose> rest_;  // filled once at start
  bool thrownNow_ = false;
  double thrownAt_ = 0;
  int resetsAtThrow_ = 0;
};
