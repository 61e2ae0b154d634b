/*
 * Picks the device for a run: the null one on request, otherwise what the opener yields, with a
 * null device standing in when it yields none, so the caller gets a device either way.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/OpenAlDevice.h"
#include "platform/engine/Log.h"

namespace engine {

std::unique_ptr<AudioDevice> OpenAudioDevice(AudioBackend backend, const SystemAudioOpener& opener) {
  if (backend == AudioBackend::Null) return std::make_unique<NullAudioDevice>();
  std::string why;
  std::unique_ptr<AudioDevice> device = opener ? opener(why) : std::unique_ptr<AudioDevice>(OpenAlDevice::Open(why));
  if (device) return device;
  Debug::LogWarning("Audio: " + why + "; the game plays silently");
  return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
