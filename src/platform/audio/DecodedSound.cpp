/*
 * Holds decoders to the same limits of channels, rate and length, converts float samples, and
 * counts openings across the process.
 */
#include "platform/audio/DecodedSound.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

namespace engine::DecodedSound {

namespace {
std::atomic<int> openings{0};
}

Result<void> CheckShape(int channels, long frequency, int64_t frames) {
  if (channels != 1 && channels != 2)
    return Failure{"it has " + std::to_string(channels) + " channels; only mono and stereo play"};
  if (frequency <= 0 || frequency > kMaxFrequency)
    return Failure{"its sample rate " + std::to_string(frequency) + " is out of range"};
  // The channel check above keeps this divisor at 1 or 2: 57,600,000 samples allow 28,800,000
  // stereo frames.
  if (frames > static_cast<int64_t>(kMaxSamples / static_cast<size_t>(channels)))
    return Failure{"it claims " + std::to_string(frames) + " frames, more than 10 minutes of sound"};
  return {};
}

int16_t FromFloat(float v) {
  if (!std::isfinite(v)) return 0;
  // Scaling is symmetric: -1.0 gives -32767, and 0.5 gives 16384 after rounding.
  return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

void CountOpening() { ++openings; }
int Openings() { return openings.load(); }

}  // namespace engine::DecodedSound
