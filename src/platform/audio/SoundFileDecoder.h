// Sound files decoded whole from bytes, by libsndfile (fuzzed continuously
// upstream, unlike the readers we had): WAVE files of integer or float PCM
// and Ogg Vorbis, mono or stereo, to 16-bit samples. A damaged file is a
// failure that says what is wrong, decided in one pass over the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/audio/Pcm.h"
#include "platform/engine/Result.h"

namespace engine::SoundFileDecoder {

enum class Container { Wave, Ogg };

// The most samples one file may decode to: 10 minutes of 48 kHz stereo
// (110 MB). Longer than any clip of the game; a damaged header or stream
// may claim or play for ever.
inline constexpr size_t kMaxSamples = size_t{10} * 60 * 48000 * 2;

// The bytes must hold the expected container; anything else is refused.
Result<PcmData> Decode(std::span<const uint8_t> bytes, Container expected);

// How many times a decoder was opened in this process (one per Decode):
// a failure is final, never retried.
int Opens();

}  // namespace engine::SoundFileDecoder
