// RIFF/WAVE files: integer PCM of 8, 16, 24 or 32 bits, 32- or 64-bit float,
// plain or "extensible" headers, mono or stereo, decoded by SndfileWave;
// a bad file is a failure that says what is wrong. The encoder writes the
// plain 16-bit form the clip cache holds.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/Pcm.h"
#include "platform/engine/Result.h"

namespace engine {

namespace WavCodec {

// True when the bytes start like a WAVE file.
bool Sniff(std::span<const uint8_t> bytes);
Result<PcmData> Decode(std::span<const uint8_t> bytes);
// A 16-bit PCM file of the samples.
std::vector<uint8_t> Encode(const PcmData& pcm);

}  // namespace WavCodec

}  // namespace engine
