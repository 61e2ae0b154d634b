/*
 * Hands out silent voices bound to this device and releases them on destruction.
 */
#include "platform/audio/NullAudioDevice.h"

#include "platform/audio/NullVoice.h"

namespace engine {

NullAudioDevice::~NullAudioDevice() { ReleaseVoices(); }

std::unique_ptr<AudioVoice> NullAudioDevice::CreateVoice() { return std::make_unique<NullVoice>(*this); }

}  // namespace engine
