// The bike as the player hears it, on the bike's own sources: the engine's
// loop rising in pitch and volume with speed and throttle, the tyres'
// squeal while braking hard at speed on the road, a thump on a crash and
// the horn on H or the controller's right face button (East) while the bike
// is ridden. Levels follow the game's sound setting (SoundManager's global
// and sound factors); the bike is quiet while the game's clock stands (pause,
// end screens) and holds its sounds while the app is in the background.
// Headless the null device keeps them silent.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class MotorbikeController;
}

class BikeSounds : public engine::Component {
 public:
  static constexpr float kIdlePitch = 0.8f;
  static constexpr float kTopPitch = 2.2f;        // at top speed
  static constexpr float kThrottlePitch = 0.12f;  // added while the throttle is held
  static constexpr float kIdleVolume = 0.25f;
  static constexpr float kTopVolume = 0.6f;
  static constexpr float kThrottleVolume = 0.15f;
  static constexpr float kSquealSpeed = 7.0f;  // m/s: slower, braking is quiet
  static constexpr float kThumpSpeed = 3.0f;   // m/s of impact for a thump
  static constexpr float kHardImpact = 15.0f;  // m/s: a thump at full volume

  using Clip = std::shared_ptr<engine::AudioClip>;
  engine::Ref<engine::MotorbikeController> bike;
  Clip engineLoop;
  Clip tyreSqueal;
  Clip crashThump;
  Clip horn;

  // The rules, for a share of top speed 0..1 (reversing counts as forward).
  static float EnginePitch(float speedShare, bool throttle);
  static float EngineVolume(float speedShare, bool throttle);
  // Forward speed in m/s.
  static bool Squeals(float forwardSpeed, bool braking, bool grounded);
  // 0..1 for an impact at that speed; 0 below kThumpSpeed.
  static float ThumpLevel(float impactSpeed);
  static bool HornAsked();

  // A crash at that impact speed: the thump (once the engine has heard it).
  void Crashed(float impactSpeed);

  engine::AudioSource* engineSource() const { return engine_.get(); }
  engine::AudioSource* squealSource() const { return squeal_.get(); }
  engine::AudioSource* effectsSource() const { return effects_.get(); }

  void Awake() override;
  void OnEnable() override { StartEngine(); }
  void Start() override { StartEngine(); }
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  static float SoundsFactor();
  // The engine's loop, unless it already runs.
  void StartEngine();
  void RunEngine(float factor);
  void RunSqueal(float factor);

  engine::Ref<engine::AudioSource> engine_;
  engine::Ref<engine::AudioSource> squeal_;
  engine::Ref<engine::AudioSource> effects_;
};
