// Which device an app run plays through. Headless runs take the null
// device; the desktop asks for the system's output and falls back to the
// null device, with one log line, when none opens (a machine without sound).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace engine {

enum class AudioBackend { Null, System };

// Opens the system's output, or returns nullptr with the reason.
using SystemAudioOpener = std::function<std::unique_ptr<AudioDevice>(std::string& why)>;

// The OpenAL opener unless another is given.
std::unique_ptr<AudioDevice> OpenAudioDevice(AudioBackend backend, const SystemAudioOpener& opener = {});

}  // namespace engine
