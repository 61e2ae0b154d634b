/*
 * Keeps the enabled listeners in order and hands the newest one's pose to the current device when
 * it is enabled, on each LateUpdate, and when another listener's disabling leaves it in front. The
 * pause flag lives in the device, not here.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/Transform.h"

namespace engine {

std::vector<Ref<AudioListener>> AudioListener::enabled_;

bool AudioListener::pause() { return AudioDevice::Current().paused(); }

void AudioListener::SetPause(bool paused) { AudioDevice::Current().SetPaused(paused); }

AudioListener* AudioListener::active() {
  // Refs whose listener is gone are purged first, so back() is a live one.
  std::erase_if(enabled_, [](const Ref<AudioListener>& l) { return !l; });
  return enabled_.empty() ? nullptr : enabled_.back().get();
}

void AudioListener::ResetStatics() {
  enabled_.clear();
  AudioDevice::Current().SetPaused(false);
  AudioDevice::Current().SetListener(ListenerPose{});
}

void AudioListener::OnEnable() {
  enabled_.emplace_back(this);
  Report();
}

void AudioListener::OnDisable() {
  std::erase_if(enabled_, [this](const Ref<AudioListener>& l) { return !l || l.get() == this; });
  // With no listener left, the device keeps the last pose it was given.
  if (auto* next = active()) next->Report();
}

void AudioListener::LateUpdate() {
  if (active() == this) Report();
}

void AudioListener::Report() const {
  const Transform* t = transform();
  AudioDevice::Current().SetListener(ListenerPose{t->position(), t->forward(), t->up()});
}

}  // namespace engine
