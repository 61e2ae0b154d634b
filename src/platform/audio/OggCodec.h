// Ogg Vorbis files, decoded whole (by VorbisFile). Mono and stereo only.
#pragma once

#include <cstdint>
#include <span>

#include "platform/audio/Pcm.h"
#include "platform/engine/Result.h"

namespace engine::OggCodec {

// True when the bytes start with an Ogg page.
bool Sniff(std::span<const uint8_t> bytes);
Result<PcmData> Decode(std::span<const uint8_t> bytes);

}  // namespace engine::OggCodec
