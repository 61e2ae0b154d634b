/*
 * Plays a bike's sounds through three audio sources created in Awake: the engine loop, the tyre
 * squeal, and one for the horn and crash thumps. Each Update works out one volume factor and
 * applies it to the engine, the squeal and any horn, with pitch and loudness taken from the
 * controller's state. StartEngine and Crashed are separate entry points that Update does not call.
 * The loops need StartEngine and RunSqueal to give them a clip before they sound.
 */
#include "gameplay/BikeSounds.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/kits/MotorbikeController.h"

namespace {
constexpr float kSquealVolume = 0.5f;
constexpr float kHornVolume = 0.8f;

float Share(const engine::MotorbikeController& bike) {
  // The absolute value makes reversing rev the engine too: -5 with a top speed of 20 gives 0.25. A
  // top speed of 0 gives 0 instead of a division by zero.
  return bike.topSpeed > 0 ? std::clamp(std::abs(bike.ForwardSpeed()) / bike.topSpeed, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

float BikeSounds::EnginePitch(float speedShare, bool throttle) {
  const float share = std::clamp(speedShare, 0.0f, 1.0f);
  // The throttle's part is added after the clamp, so it still counts at full speed, on top of
  // kTopPitch.
  return kIdlePitch + (kTopPitch - kIdlePitch) * share + (throttle ? kThrottlePitch : 0.0f);
}

float BikeSounds::EngineVolume(float speedShare, bool throttle) {
  const float share = std::clamp(speedShare, 0.0f, 1.0f);
  return kIdleVolume + (kTopVolume - kIdleVolume) * share + (throttle ? kThrottleVolume : 0.0f);
}

bool BikeSounds::Squeals(float forwardSpeed, bool braking, bool grounded) {
  // The speed keeps its sign here, unlike in Share, so reversing does not count as going fast.
  return braking && grounded && forwardSpeed > kSquealSpeed;
}

float BikeSounds::ThumpLevel(float impactSpeed) {
  // The negated test also turns NaN into silence. At kThumpSpeed the level starts at 0.4, halfway
  // to kHardImpact it is 0.7, and from kHardImpact on it is 1.
  if (!(impactSpeed >= kThumpSpeed)) return 0;
  return std::clamp(0.4f + 0.6f * (impactSpeed - kThumpSpeed) / (kHardImpact - kThumpSpeed), 0.0f, 1.0f);
}

bool BikeSounds::HornAsked() {
  return engine::Input::GetKeyDown(engine::KeyCode::H) ||
         engine::Input::GetGamepadButtonDown(engine::GamepadButton::East);
}

float BikeSounds::SoundsFactor() {
  using TovikTools::SoundManager::SoundManager;
  return std::clamp(SoundManager::vol * SoundManager::soundsVol, 0.0f, 1.0f);
}

void BikeSounds::Awake() {
  engine::GameObject* self = gameObject();
  engine_ = self->AddComponent<engine::AudioSource>();
  squeal_ = self->AddComponent<engine::AudioSource>();
  effects_ = self->AddComponent<engine::AudioSource>();
  engine_->loop = true;
  squeal_->loop = true;
}

// Each time the bike comes into play its engine starts again (a disabled
// source stops).
void BikeSounds::StartEngine() {
  if (!engine_ || !engineLoop || engine_->isPlaying()) return;
  engine_->clip = engineLoop;
  // The loop starts silent and RunEngine sets its real volume on the next Update, so it does not
  // begin at a level left from before.
  engine_->SetVolume(0);
  engine_->Play();
}

void BikeSounds::Crashed(float impactSpeed) {
  const float level = ThumpLevel(impactSpeed);
  if (level <= 0 || !effects_ || !crashThump) return;
  // The player's volume goes on the source and the strength of the hit on the single shot, so the
  // two multiply.
  effects_->SetVolume(SoundsFactor());
  effects_->PlayOneShot(crashThump, level);
}

void BikeSounds::OnApplicationPause(bool paused) {
  for (engine::AudioSource* source : {engine_.get(), squeal_.get(), effects_.get()}) {
    if (!source) continue;
    if (paused)
      source->Pause();
    else
      source->UnPause();
  }
}

void BikeSounds::Update() {
  constexpr float kStoppedClock = 0.001f;
  // A time scale below 0.001 counts as stopped. The factor of 0 mutes the loops without stopping
  // them, so they are heard again once the clock runs.
  const float factor = engine::Time::timeScale() >= kStoppedClock ? SoundsFactor() : 0.0f;
  RunEngine(factor);
  RunSqueal(factor);
  const engine::MotorbikeController* ridden = bike.get();
  if (ridden && ridden->IsRidden() && horn && effects_ && HornAsked()) {
    effects_->SetVolume(factor);
    effects_->PlayOneShot(horn, kHornVolume);
  }
}

void BikeSounds::RunEngine(float factor) {
  const engine::MotorbikeController* ridden = bike.get();
  engine::AudioSource* source = engine_.get();
  if (!ridden || !source) return;
  const bool throttle = ridden->ThrottleHeld();
  source->SetPitch(EnginePitch(Share(*ridden), throttle));
  source->SetVolume(EngineVolume(Share(*ridden), throttle) * factor);
}

void BikeSounds::RunSqueal(float factor) {
  const engine::MotorbikeController* ridden = bike.get();
  engine::AudioSource* source = squeal_.get();
  if (!ridden || !source || !tyreSqueal) return;
  const bool squealing = Squeals(ridden->ForwardSpeed(), ridden->BrakeHeld(), ridden->grounded());
  source->SetVolume(kSquealVolume * factor);
  // Play is called only when the source is silent, since calling it every frame would keep
  // restarting the clip. The volume above is set each frame, so a squeal under way follows the
  // settings.
  if (squealing && !source->isPlaying()) {
    source->clip = tyreSqueal;
    source->Play();
  } else if (!squealing && source->isPlaying()) {
    source->Stop();
  }
}
