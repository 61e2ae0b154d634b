#include "platform/audio/OggCodec.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

// The decoder's code is in Debian's libstb; only its declarations come in here.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine::OggCodec {

namespace {

// The decoder takes every byte it needs from one arena of ours: on a damaged
// stream it gives up halfway through its set-up without freeing what it took
// from the heap, and an arena is simply dropped. A setup needs about 150 KB.
constexpr size_t kFirstArena = 256u << 10;
constexpr size_t kLargestArena = 32u << 20;
// Longer than any clip of the game; a damaged stream may decode forever.
constexpr double kLongestSeconds = 30 * 60;

class Decoder {
 public:
  Decoder(std::span<const uint8_t> bytes, std::vector<char>& arena) {
    const stb_vorbis_alloc alloc{arena.data(), static_cast<int>(arena.size())};
    vorbis_ = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error_, &alloc);
  }
  ~Decoder() {
    if (vorbis_) stb_vorbis_close(vorbis_);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  bool open() const { return vorbis_ != nullptr; }
  bool outOfMemory() const { return error_ == VORBIS_outofmem; }
  Result<PcmData> DecodeAll() {
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
    if (info.channels != 1 && info.channels != 2)
      return Failure{"it has " + std::to_string(info.channels) + " channels; only mono and stereo play"};
    if (info.sample_rate == 0 || info.sample_rate > 384000)
      return Failure{"its sample rate " + std::to_string(info.sample_rate) + " is out of range"};
    PcmData pcm;
    pcm.channels = info.channels;
    pcm.frequency = static_cast<int>(info.sample_rate);
    const auto most = static_cast<size_t>(kLongestSeconds * info.sample_rate) * static_cast<size_t>(info.channels);
    std::vector<short> frame(static_cast<size_t>(info.channels) * 8192);
    for (;;) {
      const int frames = stb_vorbis_get_frame_short_interleaved(vorbis_, info.channels, frame.data(),
                                                                static_cast<int>(frame.size()));
      if (frames <= 0) break;
      pcm.samples.insert(pcm.samples.end(), frame.begin(), frame.begin() + frames * info.channels);
      if (pcm.samples.size() > most) return Failure{"it plays for more than half an hour"};
    }
    return pcm;
  }

 private:
  stb_vorbis* vorbis_ = nullptr;
  int error_ = 0;
};

}  // namespace

bool Sniff(std::span<const uint8_t> bytes) { return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0; }

Result<PcmData> Decode(std::span<const uint8_t> bytes) {
  if (!Sniff(bytes)) return Failure{"it is not an Ogg file"};
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return Failure{"it is too large"};
  for (size_t size = kFirstArena; size <= kLargestArena; size *= 2) {
    std::vector<char> arena(size);
    Decoder decoder(bytes, arena);
    if (decoder.open()) return decoder.DecodeAll();
    if (!decoder.outOfMemory()) break;
  }
  return Failure{"it is not a readable Ogg Vorbis stream"};
}

}  // namespace engine::OggCodec
