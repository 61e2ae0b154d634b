// What every decoder of sound files holds to: the shapes of sound the game
// plays, the most it decodes, and how float samples become 16-bit ones.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/engine/Result.h"

namespace engine::DecodedSound {

// The most samples one file may decode to: 10 minutes of 48 kHz stereo
// (110 MB). Longer than any clip of the game; a damaged header or stream
// may claim or play for ever.
inline constexpr size_t kMaxSamples = size_t{10} * 60 * 48000 * 2;
inline constexpr long kMaxFrequency = 384000;

// Mono or stereo at a sane rate, and no more frames than the cap allows
// (frames < 0: not known yet).
Result<void> CheckShape(int channels, long frequency, int64_t frames);

// Clipped at full scale; NaN and infinities are silence.
int16_t FromFloat(float v);

// Each decoder counts its openings: a damaged file is opened once, its
// failure final. How many so far in this process (tests count them).
void CountOpening();
int Openings();

}  // namespace engine::DecodedSound
