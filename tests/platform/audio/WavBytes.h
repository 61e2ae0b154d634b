// Builds WAVE files byte by byte, so a test can make exactly the header (or
// the damage) it needs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace audio_test {

// Appends fields to a growing byte vector, and the append calls return the object so that they
// chain. A file starts with Riff(), takes its chunks in call order and ends with Done(). Nothing
// is checked on the way, which lets a test write sizes that do not match.
struct WavBytes {
  std::vector<uint8_t> bytes;

  WavBytes& Tag(const char* four) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(four[i]));
    return *this;
  }
  WavBytes& U16(uint32_t v) { return Put(v, 2); }
  WavBytes& U32(uint32_t v) { return Put(v, 4); }
  WavBytes& Raw(std::initializer_list<uint8_t> raw) {
    bytes.insert(bytes.end(), raw);
    return *this;
  }
  // Lowest byte first: Put(0x1234, 2) appends 0x34, 0x12.
  WavBytes& Put(uint64_t v, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  // "RIFF" <size> "WAVE"; the size is fixed up by Done().
  static WavBytes Riff() {
    WavBytes w;
    w.Tag("RIFF").U32(0).Tag("WAVE");
    return w;
  }
  // A block size of 0 means work it out: 2 channels of 24 bits give 6. Divisions round down, so
  // 12-bit mono would give 1 and has to pass its 2.
  WavBytes& Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, uint16_t blockAlign = 0) {
    if (!blockAlign) blockAlign = static_cast<uint16_t>(channels * bits / 8);
    return Tag("fmt ").U32(16).U16(tag).U16(channels).U32(rate).U32(rate * blockAlign).U16(blockAlign).U16(bits);
  }
  // A claimed size of 0 stands for the real one. No padding byte follows an odd body.
  WavBytes& Data(const std::vector<uint8_t>& body, uint32_t claimed = 0) {
    Tag("data").U32(claimed ? claimed : static_cast<uint32_t>(body.size()));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return *this;
  }
  std::vector<uint8_t> Done() {
    // The tag and the size field do not count, so a 48-byte file stores 40.
    const uint32_t size = static_cast<uint32_t>(bytes.size() - 8);
    for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<uint8_t>(size >> (8 * i));
    return bytes;
  }
};

inline std::vector<uint8_t> Le16(std::initializer_list<int16_t> samples) {
  std::vector<uint8_t> out;
  for (int16_t s : samples) {
    out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) & 0xFF));
    out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
  }
  return out;
}

}  // namespace audio_test
