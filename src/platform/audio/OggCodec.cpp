#include "platform/audio/OggCodec.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

// The decoder's code is in Debian's libstb; only its declarations come in here.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine::OggCodec {

bool Sniff(std::span<const uint8_t> bytes) { return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0; }

Result<PcmData> Decode(std::span<const uint8_t> bytes) {
  if (!Sniff(bytes)) return Failure{"it is not an Ogg file"};
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return Failure{"it is too large"};
  int channels = 0;
  int frequency = 0;
  short* raw = nullptr;
  const int frames =
      stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &frequency, &raw);
  std::unique_ptr<short, decltype(&std::free)> owned(raw, &std::free);
  if (frames < 0 || !raw) return Failure{"it is not a readable Ogg Vorbis stream"};
  if (channels != 1 && channels != 2)
    return Failure{"it has " + std::to_string(channels) + " channels; only mono and stereo play"};
  if (frequency <= 0) return Failure{"its sample rate " + std::to_string(frequency) + " is out of range"};
  PcmData pcm;
  pcm.channels = channels;
  pcm.frequency = frequency;
  pcm.samples.assign(raw, raw + static_cast<size_t>(frames) * static_cast<size_t>(channels));
  return pcm;
}

}  // namespace engine::OggCodec
