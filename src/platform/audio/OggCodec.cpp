/*
 * Decodes Ogg files whole, turning away bytes without the signature before VorbisFile is given
 * them.
 */
#include "platform/audio/OggCodec.h"

#include <cstring>

#include "platform/audio/VorbisFile.h"

namespace engine::OggCodec {

bool Sniff(std::span<const uint8_t> bytes) { return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0; }

Result<PcmData> Decode(std::span<const uint8_t> bytes) {
  if (!Sniff(bytes)) return Failure{"it is not an Ogg file"};
  return VorbisFile::Decode(bytes);
}

}  // namespace engine::OggCodec
