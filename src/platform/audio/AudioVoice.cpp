/*
 * Tracks two independent things: mode_, what the owner asked for, and held_, the device-wide
 * pause. The backend's sound runs only while the mode is Running and the voice is not held, and
 * the On... hooks fire on changes between those conditions. Once detached, a voice still records
 * settings but calls no hooks.
 */
#include "platform/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"

namespace engine {

namespace {
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

AudioVoice::AudioVoice(AudioDevice& device) : device_(&device), held_(device.paused()) { device.Attach(this); }

AudioVoice::~AudioVoice() {
  if (device_) device_->Forget(this);
}

void AudioVoice::Start(std::shared_ptr<const AudioClip> clip, bool loop) {
  if (!device_) return;
  // A running or paused voice is first returned to the beginning, so OnStart is called on a
  // stopped backend.
  if (mode_ != Mode::Stopped) OnStop();
  clip_ = std::move(clip);
  loop_ = loop;
  OnStart();
  mode_ = Mode::Running;
  if (!held_) OnRun();
}

void AudioVoice::Pause() {
  // Asking state() rather than mode_ keeps a one-shot that has just run out from being paused and
  // later resumed.
  if (state() != State::Playing) return;
  // A held voice was already halted by SetHeld, so only its mode changes.
  if (!held_) OnHalt();
  mode_ = Mode::Paused;
}

void AudioVoice::Resume() {
  if (mode_ != Mode::Paused) return;
  mode_ = Mode::Running;
  if (!held_) OnRun();
}

void AudioVoice::Stop() {
  if (mode_ == Mode::Stopped) return;
  mode_ = Mode::Stopped;
  if (device_) OnStop();
}

AudioVoice::State AudioVoice::state() {
  // The end of a one-shot is noticed only when someone asks, and the mode is set here at that
  // moment.
  if (Sounds() && RanOut()) {
    mode_ = Mode::Stopped;
    OnStop();
  }
  switch (mode_) {
    case Mode::Running: return State::Playing;
    case Mode::Paused: return State::Paused;
    default: return State::Stopped;
  }
}

void AudioVoice::SetLoop(bool loop) {
  if (loop == loop_) return;
  state();  // a one-shot that already ran out stays over
  loop_ = loop;
  if (device_) OnLoopChanged();
}

void AudioVoice::SetGain(float gain) {
  const float clamped = Clamp01(gain);
  if (clamped == gain_) return;
  gain_ = clamped;
  if (device_) OnGainChanged();
}

void AudioVoice::SetPitch(float pitch) {
  const float clamped = std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
  if (clamped == pitch_) return;
  pitch_ = clamped;
  if (device_) OnPitchChanged();
}

void AudioVoice::SetPlacement(float spatialBlend, const Vector3& position) {
  const float blend = Clamp01(spatialBlend);
  if (blend == spatialBlend_ && position == position_) return;
  spatialBlend_ = blend;
  position_ = position;
  if (device_) OnPlacementChanged();
}

void AudioVoice::SetHeld(bool held) {
  if (held == held_) return;
  if (held) {
    state();  // what ran out before the hold is over, not held
    if (Sounds()) OnHalt();
    // Set last, because Sounds() is false once held_ is true and neither the check for running out
    // nor OnHalt would happen.
    held_ = true;
    return;
  }
  held_ = false;
  // A voice paused or stopped during the hold stays that way.
  if (mode_ == Mode::Running) OnRun();
}

void AudioVoice::Detach() {
  if (!device_) return;
  // The hook runs while device_ is still set, so the backend can reach its device during release.
  OnDetach();
  device_ = nullptr;
  mode_ = Mode::Stopped;
}

}  // namespace engine
