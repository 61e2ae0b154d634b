/*
 * Holds the process-wide choice of device and, per device, the raw pointers through which it
 * reaches its voices. Voices enter the list when constructed and leave it when destroyed; the
 * device does not own them.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <utility>

#include "platform/audio/NullAudioDevice.h"

namespace engine {

namespace {
AudioDevice* g_installed = nullptr;

AudioDevice& BuiltIn() {
  static NullAudioDevice device;
  return device;
}
}  // namespace

AudioDevice::~AudioDevice() { ReleaseVoices(); }

AudioDevice& AudioDevice::Current() { return g_installed ? *g_installed : BuiltIn(); }

void AudioDevice::Use(AudioDevice* device) { g_installed = device; }

void AudioDevice::SetListener(const ListenerPose& pose) {
  listener_ = pose;
  OnListenerChanged();
}

void AudioDevice::SetPaused(bool paused) {
  paused_ = paused;
  for (size_t i = 0; i < voices_.size(); ++i) voices_[i]->SetHeld(paused);
}

void AudioDevice::ReleaseVoices() {
  // Detach clears each voice's device pointer, so a voice that outlives the device does not call
  // Forget on it.
  auto voices = std::exchange(voices_, {});
  for (auto* voice : voices) voice->Detach();
}

void AudioDevice::Forget(AudioVoice* voice) {
  // Newest voices come and go most (one-shots), so search from the back.
  auto it = std::find(voices_.rbegin(), voices_.rend(), voice);
  // A reverse iterator's base() is one element further on, hence next: for the newest voice this
  // gives end() - 1.
  if (it != voices_.rend()) voices_.erase(std::next(it).base());
}

}  // namespace engine
