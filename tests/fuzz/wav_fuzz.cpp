// WAVE clips as the clip loader decodes them: a failure that says what is
// wrong, or samples of a shape the game plays.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/audio/DecodedSound.h"
#include "platform/audio/WavCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto pcm = engine::WavCodec::Decode(std::span<const uint8_t>(data, size));
  if (!pcm) return 0;
  const auto& value = pcm.value();
  if (!engine::DecodedSound::CheckShape(value.channels, value.frequency, -1)) std::abort();
  if (value.samples.size() > engine::DecodedSound::kMaxSamples) std::abort();
  if (value.samples.size() % static_cast<size_t>(value.channels) != 0) std::abort();
  return 0;
}
