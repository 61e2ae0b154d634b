// Builds Ogg Vorbis streams byte by byte: pages with their checksums around
// hand-made header packets, so a test can make exactly the damage it needs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audio_test {

class OggBytes {
 public:
  // The identification header of a stereo 22050 Hz stream.
  static std::vector<uint8_t> IdentificationPacket() {
    std::vector<uint8_t> p = Header(1);
    Put32(p, 0);      // version
    p.push_back(2);   // channels
    Put32(p, 22050);  // rate
    Put32(p, 0);
    Put32(p, 64000);  // nominal bitrate
    Put32(p, 0);
    p.push_back(0xB8);  // block sizes 256 and 2048
    p.push_back(1);     // framing
    return p;
  }
  // A comment header whose vendor string claims `vendorLength` bytes,
  // followed by `filler` bytes of whatever.
  static std::vector<uint8_t> CommentPacket(uint32_t vendorLength, size_t filler) {
    std::vector<uint8_t> p = Header(3);
    Put32(p, vendorLength);
    p.insert(p.end(), filler, 'x');
    return p;
  }

  // Each packet on a page of its own (each shorter than 255 bytes).
  OggBytes& Page(const std::vector<uint8_t>& packet) {
    const size_t start = bytes.size();
    for (char c : std::string("OggS")) bytes.push_back(static_cast<uint8_t>(c));
    bytes.push_back(0);                              // version
    bytes.push_back(pages_ == 0 ? 0x02 : 0x00);      // first page of the stream
    for (int i = 0; i < 8; ++i) bytes.push_back(0);  // granule position
    Put32(bytes, 0x43525354);                        // serial number
    Put32(bytes, pages_++);
    Put32(bytes, 0);  // checksum, filled in below
    bytes.push_back(1);
    bytes.push_back(static_cast<uint8_t>(packet.size()));
    bytes.insert(bytes.end(), packet.begin(), packet.end());
    const uint32_t crc = Crc(bytes.data() + start, bytes.size() - start);
    for (int i = 0; i < 4; ++i) bytes[start + 22 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
    return *this;
  }

  std::vector<uint8_t> bytes;

 private:
  static std::vector<uint8_t> Header(uint8_t type) {
    std::vector<uint8_t> p{type};
    for (char c : std::string("vorbis")) p.push_back(static_cast<uint8_t>(c));
    return p;
  }
  static void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  // Ogg's page checksum: CRC-32, polynomial 0x04C11DB7, unreflected, from 0.
  static uint32_t Crc(const uint8_t* data, size_t size) {
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
      crc ^= static_cast<uint32_t>(data[i]) << 24;
      for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
  }

  uint32_t pages_ = 0;
};

}  // namespace audio_test
