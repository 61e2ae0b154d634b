#include "platform/audio/WavCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

namespace engine::WavCodec {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kMaxFrequency = 384000;

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

struct Format {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t frequency = 0;
  uint16_t blockAlign = 0;
  uint16_t bits = 0;
};

struct Chunks {
  std::optional<Format> format;
  std::span<const uint8_t> data;
  bool hasData = false;
};

Result<Format> ParseFormat(std::span<const uint8_t> body) {
  if (body.size() < 16) return Failure{"the format chunk is " + std::to_string(body.size()) + " bytes, too short"};
  Format f{Read16(&body[0]), Read16(&body[2]), Read32(&body[4]), Read16(&body[12]), Read16(&body[14])};
  if (f.tag == kFormatExtensible) {
    // The real format tag is the first two bytes of the sub-format GUID.
    if (body.size() < 26) return Failure{"the extensible format chunk is too short"};
    f.tag = Read16(&body[24]);
  }
  return f;
}

Result<Chunks> ScanChunks(std::span<const uint8_t> bytes) {
  Chunks chunks;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint8_t* head = &bytes[at];
    const size_t size = Read32(head + 4);
    const size_t bodyStart = at + 8;
    const size_t available = bytes.size() - bodyStart;
    if (std::memcmp(head, "data", 4) == 0) {
      // Streaming writers leave the size open (0 or all ones): take what is there.
      chunks.data = bytes.subspan(bodyStart, std::min(size, available));
      chunks.hasData = true;
    } else if (std::memcmp(head, "fmt ", 4) == 0) {
      if (size > available)
        return Failure{"the format chunk claims " + std::to_string(size) + " bytes where only " +
                       std::to_string(available) + " remain"};
      auto format = ParseFormat(bytes.subspan(bodyStart, size));
      if (!format) return Failure{format.error()};
      chunks.format = format.value();
    }
    // A cut-off chunk of another kind (a trailing tag list) ends the scan.
    if (size > available) break;
    at = bodyStart + size + (size & 1);  // chunks are padded to even sizes
  }
  return chunks;
}

Result<void> CheckFormat(const Format& f) {
  if (f.channels != 1 && f.channels != 2)
    return Failure{"it has " + std::to_string(f.channels) + " channels; only mono and stereo play"};
  if (f.frequency == 0 || f.frequency > kMaxFrequency)
    return Failure{"its sample rate " + std::to_string(f.frequency) + " is out of range"};
  const bool pcm = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  const bool real = f.tag == kFormatFloat && (f.bits == 32 || f.bits == 64);
  if (!pcm && !real)
    return Failure{"its encoding (format " + std::to_string(f.tag) + ", " + std::to_string(f.bits) +
                   " bits) is not supported"};
  if (f.blockAlign != f.channels * (f.bits / 8))
    return Failure{"its block size " + std::to_string(f.blockAlign) + " does not match its channels and bits"};
  return {};
}

int16_t FromFloat(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
}

int16_t SampleAt(const uint8_t* p, const Format& f) {
  if (f.tag == kFormatFloat) {
    if (f.bits == 32) {
      float v;
      uint32_t raw = Read32(p);
      std::memcpy(&v, &raw, sizeof v);
      return FromFloat(v);
    }
    uint64_t raw = Read32(p) | (static_cast<uint64_t>(Read32(p + 4)) << 32);
    double v;
    std::memcpy(&v, &raw, sizeof v);
    return FromFloat(v);
  }
  switch (f.bits) {
    case 8: return static_cast<int16_t>((static_cast<int>(p[0]) - 128) << 8);  // 8-bit WAVE is unsigned
    case 16: return static_cast<int16_t>(Read16(p));
    case 24: return static_cast<int16_t>(Read16(p + 1));                        // the top two bytes
    default: return static_cast<int16_t>(Read16(p + 2));
  }
}

}  // namespace

bool Sniff(std::span<const uint8_t> bytes) {
  return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(&bytes[8], "WAVE", 4) == 0;
}

Result<PcmData> Decode(std::span<const uint8_t> bytes) {
  if (!Sniff(bytes)) return Failure{"it is not a WAVE file"};
  auto chunks = ScanChunks(bytes);
  if (!chunks) return Failure{chunks.error()};
  if (!chunks.value().format) return Failure{"it has no format chunk"};
  if (!chunks.value().hasData) return Failure{"it has no data chunk"};
  const Format& f = *chunks.value().format;
  if (auto ok = CheckFormat(f); !ok) return Failure{ok.error()};

  const auto data = chunks.value().data;
  const size_t width = f.bits / 8;
  const size_t frames = data.size() / f.blockAlign;
  PcmData pcm;
  pcm.channels = f.channels;
  pcm.frequency = static_cast<int>(f.frequency);
  pcm.samples.resize(frames * f.channels);
  for (size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = SampleAt(&data[i * width], f);
  return pcm;
}

std::vector<uint8_t> Encode(const PcmData& pcm) {
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
  const uint16_t channels = static_cast<uint16_t>(pcm.channels);
  const uint32_t rate = static_cast<uint32_t>(pcm.frequency);
  std::vector<uint8_t> out(44 + static_cast<size_t>(dataBytes));
  size_t at = 0;
  auto put = [&out, &at](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at++] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto tag = [&out, &at](const char* t) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>(t[i]);
  };
  tag("RIFF");
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(kFormatPcm, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * 2, 4);
  put(channels * 2u, 2);
  put(16, 2);
  tag("data");
  put(dataBytes, 4);
  for (int16_t s : pcm.samples) put(static_cast<uint16_t>(s), 2);
  return out;
}

}  // namespace engine::WavCodec
