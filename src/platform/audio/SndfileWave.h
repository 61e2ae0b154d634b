// WAVE files decoded whole from bytes by libsndfile (fuzzed continuously
// upstream): integer PCM of 8 to 32 bits and 32- or 64-bit float, to 16-bit
// samples. A damaged file is a failure that says what is wrong.
#pragma once

#include <cstdint>
#include <span>

#include "platform/audio/Pcm.h"
#include "platform/engine/Result.h"

namespace engine::SndfileWave {

Result<PcmData> Decode(std::span<const uint8_t> bytes);

}  // namespace engine::SndfileWave
