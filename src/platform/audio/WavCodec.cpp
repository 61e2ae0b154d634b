/*
 * Recognises WAVE data, passes it to SndfileWave for decoding, and writes samples out as a 16-bit
 * PCM file with a fixed 44-byte header.
 */
#include "platform/audio/WavCodec.h"

#include <cstring>

#include "platform/audio/SndfileWave.h"

namespace engine::WavCodec {

namespace {

constexpr uint16_t kFormatPcm = 1;

}  // namespace

bool Sniff(std::span<const uint8_t> bytes) {
  // The size test comes first so that both comparisons stay in bounds. Bytes 4 to 7 hold the RIFF
  // size and are not looked at.
  return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(&bytes[8], "WAVE", 4) == 0;
}

Result<PcmData> Decode(std::span<const uint8_t> bytes) {
  if (!Sniff(bytes)) return Failure{"it is not a WAVE file"};
  return SndfileWave::Decode(bytes);
}

std::vector<uint8_t> Encode(const PcmData& pcm) {
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
  const uint16_t channels = static_cast<uint16_t>(pcm.channels);
  const uint32_t rate = static_cast<uint32_t>(pcm.frequency);
  std::vector<uint8_t> out(44 + static_cast<size_t>(dataBytes));
  size_t at = 0;
  // Writes the low byte first, as RIFF requires: 0x1234 in two bytes becomes 34 12.
  auto put = [&out, &at](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at++] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto tag = [&out, &at](const char* t) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>(t[i]);
  };
  tag("RIFF");
  // The RIFF size leaves out its own 8-byte chunk header. For 100 stereo frames, dataBytes is 400,
  // this field 436 and the file 444 bytes.
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(kFormatPcm, 2);
  put(channels, 2);
  put(rate, 4);
  // Bytes per second, then bytes per frame: 48000 Hz stereo gives 192000 and 4.
  put(rate * channels * 2, 4);
  put(channels * 2u, 2);
  put(16, 2);
  tag("data");
  put(dataBytes, 4);
  for (int16_t s : pcm.samples) put(static_cast<uint16_t>(s), 2);
  return out;
}

}  // namespace engine::WavCodec
