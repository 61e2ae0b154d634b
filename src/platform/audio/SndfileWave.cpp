#include "platform/audio/SndfileWave.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/DecodedSound.h"
#include "platform/audio/MemoryReader.h"

namespace engine::SndfileWave {

namespace {

constexpr sf_count_t kBlockFrames = 4096;

MemoryReader& Of(void* user) { return *static_cast<MemoryReader*>(user); }
sf_count_t LengthOf(void* user) { return Of(user).Length(); }
sf_count_t SeekIn(sf_count_t offset, int whence, void* user) { return Of(user).Seek(offset, whence); }
sf_count_t ReadFrom(void* into, sf_count_t count, void* user) { return Of(user).Read(into, count); }
sf_count_t WriteNothing(const void*, sf_count_t, void*) { return 0; }
sf_count_t TellOf(void* user) { return Of(user).Tell(); }
SF_VIRTUAL_IO memoryIo{LengthOf, SeekIn, ReadFrom, WriteNothing, TellOf};

struct Closer {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, Closer>;

int Subtype(const SF_INFO& info) { return info.format & SF_FORMAT_SUBMASK; }

// What the game has always played; libsndfile's ADPCM and other codecs
// stay out. 0: not one of them.
int BytesPerSample(int subtype) {
  switch (subtype) {
    case SF_FORMAT_PCM_U8: return 1;
    case SF_FORMAT_PCM_16: return 2;
    case SF_FORMAT_PCM_24: return 3;
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT: return 4;
    case SF_FORMAT_DOUBLE: return 8;
    default: return 0;
  }
}

Result<void> CheckFormat(const SF_INFO& info) {
  const int major = info.format & SF_FORMAT_TYPEMASK;
  if (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX) return Failure{"it is not a WAVE file"};
  if (BytesPerSample(Subtype(info)) == 0)
    return Failure{"its encoding (" + std::to_string(Subtype(info)) + ") is not supported"};
  return DecodedSound::CheckShape(info.channels, info.samplerate, info.frames);
}

// libsndfile plays what there is of a cut-off data chunk; a clip that lost
// its end is damaged, though. A streaming writer's open size (all ones)
// stands for "up to the end".
Result<void> CheckDataIsWhole(SNDFILE* file, const SF_INFO& info) {
  SF_CHUNK_INFO wanted{};
  std::memcpy(wanted.id, "data", 4);
  wanted.id_size = 4;
  SF_CHUNK_ITERATOR* data = sf_get_chunk_iterator(file, &wanted);
  SF_CHUNK_INFO found{};
  if (!data || sf_get_chunk_size(data, &found) != SF_ERR_NO_ERROR) return {};
  if (found.datalen == 0xFFFFFFFFu) return {};
  const auto frameBytes = static_cast<sf_count_t>(BytesPerSample(Subtype(info)) * info.channels);
  if (found.datalen / frameBytes <= info.frames) return {};
  return Failure{"its data chunk claims " + std::to_string(found.datalen) + " bytes where only " +
                 std::to_string(info.frames * frameBytes) + " are there"};
}

// Float files are converted here: libsndfile's own float-to-short reading
// wraps what lies beyond full scale round, or rescales the file to its peak.
sf_count_t ReadBlock(SNDFILE* file, bool isFloat, std::vector<float>& floats, std::vector<int16_t>& shorts) {
  if (!isFloat) return sf_readf_short(file, shorts.data(), kBlockFrames);
  const sf_count_t frames = sf_readf_float(file, floats.data(), kBlockFrames);
  std::transform(floats.begin(), floats.end(), shorts.begin(), DecodedSound::FromFloat);
  return frames;
}

Result<PcmData> ReadAll(SNDFILE* file, const SF_INFO& info) {
  PcmData pcm;
  pcm.channels = info.channels;
  pcm.frequency = info.samplerate;
  // libsndfile counts only the frames the file holds, and the cap is checked.
  pcm.samples.reserve(static_cast<size_t>(std::max<sf_count_t>(info.frames, 0)) * static_cast<size_t>(info.channels));
  const bool isFloat = Subtype(info) == SF_FORMAT_FLOAT || Subtype(info) == SF_FORMAT_DOUBLE;
  const auto blockSamples = static_cast<size_t>(kBlockFrames * info.channels);
  std::vector<int16_t> shorts(blockSamples);
  std::vector<float> floats(isFloat ? blockSamples : 0);
  for (sf_count_t frames; (frames = ReadBlock(file, isFloat, floats, shorts)) > 0;) {
    const auto count = static_cast<size_t>(frames * info.channels);
    if (pcm.samples.size() + count > DecodedSound::kMaxSamples) return Failure{"it plays for more than 10 minutes"};
    pcm.samples.insert(pcm.samples.end(), shorts.begin(), shorts.begin() + static_cast<long>(count));
  }
  if (sf_error(file) != SF_ERR_NO_ERROR) return Failure{std::string("it is damaged: ") + sf_strerror(file)};
  return pcm;
}

}  // namespace

Result<PcmData> Decode(std::span<const uint8_t> bytes) {
  MemoryReader memory(bytes);
  SF_INFO info{};
  DecodedSound::CountOpening();
  SoundFile file(sf_open_virtual(&memoryIo, SFM_READ, &info, &memory));
  if (!file) return Failure{std::string("it cannot be read: ") + sf_strerror(nullptr)};
  if (auto ok = CheckFormat(info); !ok) return Failure{ok.error()};
  if (auto whole = CheckDataIsWhole(file.get(), info); !whole) return Failure{whole.error()};
  return ReadAll(file.get(), info);
}

}  // namespace engine::SndfileWave
