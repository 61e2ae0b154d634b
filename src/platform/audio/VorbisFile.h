// Ogg Vorbis streams decoded whole from bytes by libvorbisfile (the
// reference decoder, fuzzed continuously upstream), to 16-bit samples.
// A damaged stream is a failure that says what is wrong.
#pragma once

#include <cstdint>
#include <span>

#include "platform/audio/Pcm.h"
#include "platform/engine/Result.h"

namespace engine::VorbisFile {

Result<PcmData> Decode(std::span<const uint8_t> bytes);

}  // namespace engine::VorbisFile
