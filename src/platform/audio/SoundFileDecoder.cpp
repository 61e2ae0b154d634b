/*
 * Decodes a WAVE or Ogg Vorbis file held in memory to interleaved 16-bit samples through
 * libsndfile. Decode opens the bytes as a virtual file, checks the format, for WAVE also checks
 * that the data chunk is whole, and then reads block by block. The format check must come first:
 * the later steps divide by or size their blocks from a channel count it has limited to 1 or 2.
 * Failures come back as messages, and the file handle closes on every path.
 */
#include "platform/audio/SoundFileDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/MemorySoundFile.h"

namespace engine::SoundFileDecoder {

namespace {

constexpr int kMaxFrequency = 384000;
constexpr sf_count_t kBlockFrames = 4096;

std::atomic<int> opens{0};

struct Closer {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, Closer>;

bool IsWaveEncoding(int subtype) {
  // What the game has always played; libsndfile's ADPCM and other codecs
  // stay out.
  switch (subtype) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE: return true;
    default: return false;
  }
}

Result<void> CheckFormat(const SF_INFO& info, Container expected) {
  // The format field packs the container and the sample encoding together; each mask takes out one
  // of them.
  const int major = info.format & SF_FORMAT_TYPEMASK;
  const int subtype = info.format & SF_FORMAT_SUBMASK;
  if (expected == Container::Wave && major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX)
    return Failure{"it is not a WAVE file"};
  if (expected == Container::Ogg && major != SF_FORMAT_OGG) return Failure{"it is not an Ogg file"};
  const bool playable = expected == Container::Wave ? IsWaveEncoding(subtype) : subtype == SF_FORMAT_VORBIS;
  if (!playable) return Failure{"its encoding (" + std::to_string(subtype) + ") is not supported"};
  if (info.channels != 1 && info.channels != 2)
    return Failure{"it has " + std::to_string(info.channels) + " channels; only mono and stereo play"};
  if (info.samplerate <= 0 || info.samplerate > kMaxFrequency)
    return Failure{"its sample rate " + std::to_string(info.samplerate) + " is out of range"};
  // The cap counts samples, so stereo may claim half as many frames as mono.
  if (info.frames > static_cast<sf_count_t>(kMaxSamples / static_cast<size_t>(info.channels)))
    return Failure{"it claims " + std::to_string(info.frames) + " frames, more than 10 minutes of sound"};
  return {};
}

int BytesPerSample(int subtype) {
  switch (subtype) {
    case SF_FORMAT_PCM_U8: return 1;
    case SF_FORMAT_PCM_16: return 2;
    case SF_FORMAT_PCM_24: return 3;
    case SF_FORMAT_DOUBLE: return 8;
    // After CheckFormat only 32-bit integers and floats are left for WAVE, both 4 bytes.
    default: return 4;
  }
}

// libsndfile plays what there is of a cut-off data chunk; a clip that lost
// its end is damaged, though. A streaming writer's open size (all ones)
// stands for "up to the end".
Result<void> CheckWaveDataIsWhole(SNDFILE* file, const SF_INFO& info) {
  SF_CHUNK_INFO wanted{};
  std::memcpy(wanted.id, "data", 4);
  wanted.id_size = 4;
  SF_CHUNK_ITERATOR* data = sf_get_chunk_iterator(file, &wanted);
  SF_CHUNK_INFO found{};
  // Without a readable chunk size there is nothing to compare, so the file passes here and reading
  // decides.
  if (!data || sf_get_chunk_size(data, &found) != SF_ERR_NO_ERROR) return {};
  if (found.datalen == 0xFFFFFFFFu) return {};
  const auto frameBytes = static_cast<sf_count_t>(BytesPerSample(info.format & SF_FORMAT_SUBMASK) * info.channels);
  // Whole frames are compared, so a partial last frame is forgiven. With 4-byte frames and 1000
  // present, a claim of 4003 bytes passes and 4004 fails.
  if (found.datalen / frameBytes <= info.frames) return {};
  return Failure{"its data chunk claims " + std::to_string(found.datalen) + " bytes where only " +
                 std::to_string(info.frames * frameBytes) + " are there"};
}

// Float sound (and Vorbis, which decodes to floats) is converted here:
// libsndfile's own float-to-short reading wraps what lies beyond full scale
// round, or rescales the whole file to its peak.
bool IsFloat(const SF_INFO& info) {
  const int subtype = info.format & SF_FORMAT_SUBMASK;
  return subtype == SF_FORMAT_FLOAT || subtype == SF_FORMAT_DOUBLE || subtype == SF_FORMAT_VORBIS;
}

int16_t FromFloat(float v) {
  // NaN would pass through clamp unchanged, and lround has no defined result for it.
  if (!std::isfinite(v)) return 0;
  return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

sf_count_t ReadBlock(SNDFILE* file, bool asFloat, std::vector<float>& floats, std::vector<int16_t>& shorts) {
  if (!asFloat) return sf_readf_short(file, shorts.data(), kBlockFrames);
  const sf_count_t frames = sf_readf_float(file, floats.data(), kBlockFrames);
  // Converts the whole buffer even after a short read; what lies past the returned frames is
  // stale, and the caller must not use it. shorts must be at least as long as floats.
  std::transform(floats.begin(), floats.end(), shorts.begin(), FromFloat);
  return frames;
}

Result<PcmData> ReadAll(SNDFILE* file, const SF_INFO& info, size_t byteCount) {
  PcmData pcm;
  pcm.channels = info.channels;
  pcm.frequency = info.samplerate;
  // A hint only (an Ogg stream's length is read from its last page), so it
  // never reserves more than the file's own size.
  pcm.samples.reserve(std::min(static_cast<size_t>(std::max<sf_count_t>(info.frames, 0)) * pcm.channels, byteCount));
  const auto blockSamples = static_cast<size_t>(kBlockFrames * info.channels);
  std::vector<int16_t> shorts(blockSamples);
  // Empty for integer files, where ReadBlock does not touch it.
  std::vector<float> floats(IsFloat(info) ? blockSamples : 0);
  for (;;) {
    const sf_count_t frames = ReadBlock(file, IsFloat(info), floats, shorts);
    // Zero means the end or an error; sf_error after the loop tells them apart.
    if (frames <= 0) break;
    const auto count = static_cast<size_t>(frames * info.channels);
    // Tested before appending, so the cap holds even if the header's frame count was too low.
    if (pcm.samples.size() + count > kMaxSamples) return Failure{"it plays for more than 10 minutes"};
    pcm.samples.insert(pcm.samples.end(), shorts.begin(), shorts.begin() + static_cast<long>(count));
  }
  if (sf_error(file) != SF_ERR_NO_ERROR) return Failure{std::string("it is damaged: ") + sf_strerror(file)};
  return pcm;
}

}  // namespace

Result<PcmData> Decode(std::span<const uint8_t> bytes, Container expected) {
  // Declared before file, so it is destroyed after it: the handle's callbacks point at this object
  // until sf_close returns.
  MemorySoundFile memory(bytes);
  SF_INFO info{};
  // Counted before the attempt, so files that fail to open count too.
  ++opens;
  SoundFile file(sf_open_virtual(&MemorySoundFile::Callbacks(), SFM_READ, &info, &memory));
  // There is no handle to ask, so libsndfile's error for the failed open is read with null.
  if (!file) return Failure{std::string("it cannot be read: ") + sf_strerror(nullptr)};
  if (auto ok = CheckFormat(info, expected); !ok) return Failure{ok.error()};
  if (expected == Container::Wave) {
    if (auto whole = CheckWaveDataIsWhole(file.get(), info); !whole) return Failure{whole.error()};
  }
  return ReadAll(file.get(), info, bytes.size());
}

int Opens() { return opens.load(); }

}  // namespace engine::SoundFileDecoder
