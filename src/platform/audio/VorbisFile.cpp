/*
 * Decodes a Vorbis stream held in memory by giving libvorbisfile callbacks that read from a
 * MemoryReader instead of a FILE. Decode opens a Stream, turns a failed open into a message, and
 * otherwise lets ReadAll check the stream's shape and pull blocks until the end. AppendBlock
 * converts each block to interleaved 16-bit samples and enforces the length limit.
 */
#include "platform/audio/VorbisFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <string>

#include "platform/audio/DecodedSound.h"
#include "platform/audio/MemoryReader.h"

namespace engine::VorbisFile {

namespace {

// An upper bound for one read; the library may return fewer frames.
constexpr int kBlockFrames = 4096;

MemoryReader& Of(void* source) { return *static_cast<MemoryReader*>(source); }
// Follows fread: the result counts whole items, not bytes. If 18 bytes are read for items of 4, it
// returns 4. A zero size leaves early because it would divide by zero.
size_t ReadFrom(void* into, size_t size, size_t count, void* source) {
  if (size == 0) return 0;
  return static_cast<size_t>(Of(source).Read(into, static_cast<int64_t>(size * count))) / size;
}
// Like fseek, it returns 0 for success and -1 for failure, not the new position.
int SeekIn(void* source, ogg_int64_t offset, int whence) { return Of(source).Seek(offset, whence) < 0 ? -1 : 0; }
long TellOf(void* source) { return static_cast<long>(Of(source).Tell()); }
const ov_callbacks memoryCallbacks{ReadFrom, SeekIn, nullptr, TellOf};

std::string OpenError(int code) {
  switch (code) {
    case OV_ENOTVORBIS: return "it holds no Vorbis sound";
    case OV_EVERSION: return "its Vorbis version is not supported";
    case OV_EBADHEADER: return "its Vorbis headers are damaged";
    default: return "it cannot be read (error " + std::to_string(code) + ")";
  }
}

// Owns an open stream; libvorbisfile has already cleaned up after a failed open.
class Stream {
 public:
  Stream(std::span<const uint8_t> bytes) : memory_(bytes) {
    DecodedSound::CountOpening();
    // The reader is not a FILE and is never closed by the library.
    openError_ = ov_open_callbacks(&memory_, &file_, nullptr, 0, memoryCallbacks);
  }
  ~Stream() {
    if (openError_ == 0) ov_clear(&file_);
  }
  // file_ keeps the address of memory_, so a copied Stream would read through the other object's
  // reader, and both would clear the same decoder state.
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  int openError() const { return openError_; }
  Result<PcmData> ReadAll();

 private:
  Result<void> AppendBlock(float** channels, long frames, PcmData& pcm);

  MemoryReader memory_;
  OggVorbis_File file_{};
  int openError_ = 0;
};

// Call only after a successful open. The claimed length is checked before any decoding, but the
// blocks are still counted as they arrive, since the claim need not match what the stream plays.
Result<PcmData> Stream::ReadAll() {
  const vorbis_info* info = ov_info(&file_, -1);
  const ogg_int64_t claimed = ov_pcm_total(&file_, -1);
  if (auto ok = DecodedSound::CheckShape(info->channels, info->rate, claimed); !ok) return Failure{ok.error()};
  PcmData pcm;
  pcm.channels = info->channels;
  pcm.frequency = static_cast<int>(info->rate);
  for (;;) {
    float** channels = nullptr;
    int section = 0;
    // Positive is a frame count, 0 the end, negative an error. The channel buffers belong to the
    // library and last only until the next read, so AppendBlock copies them at once.
    const long frames = ov_read_float(&file_, &channels, kBlockFrames, &section);
    if (frames == 0) return pcm;
    if (frames == OV_HOLE) continue;  // a lost page: the stream goes on after it
    if (frames < 0) return Failure{"its sound is damaged (error " + std::to_string(frames) + ")"};
    // An Ogg file may chain several streams, each with its own header. One PcmData has a single
    // channel count, so a change cannot be represented.
    if (ov_info(&file_, section)->channels != pcm.channels) return Failure{"its channel count changes midway"};
    if (auto ok = AppendBlock(channels, frames, pcm); !ok) return Failure{ok.error()};
  }
}

Result<void> Stream::AppendBlock(float** channels, long frames, PcmData& pcm) {
  if (pcm.samples.size() + static_cast<size_t>(frames * pcm.channels) > DecodedSound::kMaxSamples)
    return Failure{"it plays for more than 10 minutes"};
  // The library gives one array per channel, while PcmData interleaves them: two stereo frames
  // become left 0, right 0, left 1, right 1.
  for (long f = 0; f < frames; ++f)
    for (int c = 0; c < pcm.channels; ++c) pcm.samples.push_back(DecodedSound::FromFloat(channels[c][f]));
  return {};
}

}  // namespace

Result<PcmData> Decode(std::span<const uint8_t> bytes) {
  Stream stream(bytes);
  if (stream.openError() != 0) return Failure{OpenError(stream.openError())};
  return stream.ReadAll();
}

}  // namespace engine::VorbisFile
