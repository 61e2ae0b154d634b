// WAVE decoding: the encodings the game may meet, and damaged files that
// must fail with a reason and never read past their end.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/audio/WavBytes.h"
#include "platform/audio/WavCodec.h"

using namespace engine;
using audio_test::Le16;
using audio_test::WavBytes;

namespace {

// Feeds WAVE files built in memory to WavCodec and checks the samples or the failure reason that
// come back. Decode's result tests true on success and otherwise carries an error text, so the
// tests look at it before they read value(). Two tables cover the accepted encodings and the
// damage with a known reason; after them a file is cut and overwritten byte by byte, and samples
// go through Encode and back. The float helpers copy out the bits of a value and write them lowest
// byte first, whatever the host's byte order.
std::vector<uint8_t> Float32(std::initializer_list<float> values) {
  std::vector<uint8_t> out;
  for (float v : values) {
    uint32_t raw;
    std::memcpy(&raw, &v, 4);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(raw >> (8 * i)));
  }
  return out;
}

// As Float32, with eight bytes a value.
std::vector<uint8_t> Float64(std::initializer_list<double> values) {
  std::vector<uint8_t> out;
  for (double v : values) {
    uint64_t raw;
    std::memcpy(&raw, &v, 8);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(raw >> (8 * i)));
  }
  return out;
}

// The later rows are about layout. The LIST chunk claims 3 bytes but takes up 4, so skipping just
// 3 would miss the data tag. A data size of 0xFFFFFFFF means "whatever is there", unlike other
// sizes that run past the end, which fail. The third of three stereo samples has no partner and is
// dropped.
TEST(WavCodecTest, DecodesEveryEncodingToSixteenBitSamples) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    int channels;
    std::vector<int16_t> samples;
  };
  // 8-bit samples are centred on 128: 192 gives (192 - 128) * 256 = 16384. Wider integers keep
  // their top 16 bits, so 0x123456 becomes 0x1234. The float rows fit a scale of 32767 with
  // rounding: 0.5 gives 16383.5, rounded to 16384, and 4.0 is clipped to 32767.
  const Case cases[] = {
      {"16-bit mono",
       WavBytes::Riff().Fmt(1, 1, 22050, 16).Data(Le16({1000, -1000, 32767})).Done(),
       1,
       {1000, -1000, 32767}},
      {"8-bit is unsigned", WavBytes::Riff().Fmt(1, 1, 8000, 8).Data({192, 64, 128}).Done(), 1, {16384, -16384, 0}},
      {"24-bit keeps its top bytes",
       WavBytes::Riff().Fmt(1, 1, 48000, 24).Data({0x56, 0x34, 0x12}).Done(),
       1,
       {0x1234}},
      {"32-bit integer", WavBytes::Riff().Fmt(1, 1, 48000, 32).Data({0x78, 0x56, 0x34, 0x12}).Done(), 1, {0x1234}},
      {"32-bit float, clipped",
       WavBytes::Riff().Fmt(3, 1, 44100, 32).Data(Float32({0.5f, -1.0f, 4.0f})).Done(),
       1,
       {16384, -32767, 32767}},
      {"64-bit float", WavBytes::Riff().Fmt(3, 1, 44100, 64).Data(Float64({0.25})).Done(), 1, {8192}},
      {"stereo frames", WavBytes::Riff().Fmt(1, 2, 44100, 16).Data(Le16({1, 2, 3, 4})).Done(), 2, {1, 2, 3, 4}},
      {"extensible header",
       WavBytes::Riff()
           .Tag("fmt ")
           .U32(40)
           .U16(0xFFFE)
           .U16(1)
           .U32(16000)
           .U32(32000)
           .U16(2)
           .U16(16)
           .U16(22)
           .U16(16)
           .U32(4)
           .U16(1)
           .Raw({0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71})
           .Data(Le16({-5}))
           .Done(),
       1,
       {-5}},
      {"an odd-sized chunk is padded",
       WavBytes::Riff().Fmt(1, 1, 8000, 16).Tag("LIST").U32(3).Raw({1, 2, 3, 0}).Data(Le16({7})).Done(),
       1,
       {7}},
      {"12-bit samples in 16-bit words", WavBytes::Riff().Fmt(1, 1, 8000, 12, 2).Data(Le16({1, 2})).Done(), 1, {1, 2}},
      {"a streamed file's open data size",
       WavBytes::Riff().Fmt(1, 1, 8000, 16).Data(Le16({3, 4}), 0xFFFFFFFF).Done(),
       1,
       {3, 4}},
      {"a block size that disagrees is ignored",
       WavBytes::Riff().Fmt(1, 1, 8000, 16, 64).Data(Le16({5})).Done(),
       1,
       {5}},
      {"half a frame at the end is dropped",
       WavBytes::Riff().Fmt(1, 2, 8000, 16).Data(Le16({1, 2, 3})).Done(),
       2,
       {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto pcm = WavCodec::Decode(c.file);
    ASSERT_TRUE(pcm) << pcm.error();
    EXPECT_EQ(pcm.value().channels, c.channels);
    EXPECT_EQ(pcm.value().samples, c.samples);
  }
}

TEST(WavCodecTest, DamagedFilesFailWithTheirReason) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    const char* reason;
  };
  const auto good = Le16({1, 2});
  // Chunks count in file order, so data that comes before its format is reported as no data at
  // all. Two rows pass a block size by hand, because with no channels or with 4 bits the derived
  // one would be 0 and a different fault might be met first.
  const Case cases[] = {
      {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not a WAVE"},
      {"shorter than a header", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V'}, "not a WAVE"},
      {"no format", WavBytes::Riff().Data(good).Done(), "No 'data' chunk"},
      {"no data", WavBytes::Riff().Fmt(1, 1, 8000, 16).Done(), "No 'data' chunk"},
      {"format too short", WavBytes::Riff().Tag("fmt ").U32(8).U32(0).U32(0).Data(good).Done(), "Short 'fmt ' chunk"},
      {"format cut off", WavBytes::Riff().Tag("fmt ").U32(16).U16(1).U16(1).Done(), "No 'data' chunk"},
      {"no channels", WavBytes::Riff().Fmt(1, 0, 8000, 16, 2).Data(good).Done(), "Channel count is zero"},
      {"six channels", WavBytes::Riff().Fmt(1, 6, 8000, 16).Data(good).Done(), "6 channels"},
      {"no sample rate", WavBytes::Riff().Fmt(1, 1, 0, 16).Data(good).Done(), "cannot be read"},
      {"absurd sample rate", WavBytes::Riff().Fmt(1, 1, 4000000, 16).Data(good).Done(), "sample rate"},
      {"compressed", WavBytes::Riff().Fmt(2, 1, 8000, 4, 1).Data(good).Done(), "Malformed 'fmt ' chunk"},
      {"the format after the data", WavBytes::Riff().Data(good).Fmt(1, 1, 8000, 16).Done(), "No 'data' chunk"},
      {"the data cut off", WavBytes::Riff().Fmt(1, 2, 8000, 16).Data(good, 400).Done(), "claims 400 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto pcm = WavCodec::Decode(c.file);
    ASSERT_FALSE(pcm);
    // Only a part of the message is compared, so its wording may grow around the reason.
    EXPECT_NE(pcm.error().find(c.reason), std::string::npos) << pcm.error();
  }
}

// Under the sanitizers, any read past the end of a cut or scribbled file shows.
TEST(WavCodecTest, EveryCutAndScribbleOfAFileIsSafe) {
  // A frame is two 24-bit samples, 6 bytes, so the 12 data bytes hold two frames, or 4 samples.
  // That is the limit a cut file is held to below. The odd LIST chunk puts the padding step in the
  // path of the cuts as well.
  const auto whole = WavBytes::Riff()
                         .Fmt(1, 2, 8000, 24)
                         .Tag("LIST")
                         .U32(5)
                         .Raw({1, 2, 3, 4, 5, 0})
                         .Data({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
                         .Done();
  // Lengths run from the empty file to the whole one. Each cut is a vector of its own, so a read
  // past the cut leaves its contents and does not land in the rest of the file.
  for (size_t length = 0; length <= whole.size(); ++length) {
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(length));
    auto pcm = WavCodec::Decode(cut);
    if (pcm) {
      EXPECT_LE(pcm.value().samples.size(), 4u);
    }
  }
  for (size_t at = 0; at < whole.size(); ++at) {
    // Zero, all bits set and the largest positive signed byte push sizes and counts to their
    // extremes. Some of these files still decode, so the result is ignored and only the return
    // matters.
    for (uint8_t value : {uint8_t{0x00}, uint8_t{0xFF}, uint8_t{0x7F}}) {
      auto scribbled = whole;
      scribbled[at] = value;
      (void)WavCodec::Decode(scribbled);
    }
  }
}

// Both ends of the 16-bit range are included: -32768 must come back as it was, although the float
// rows above stop at -32767.
TEST(WavCodecTest, EncodedSamplesDecodeAsTheyWere) {
  PcmData pcm;
  pcm.channels = 2;
  pcm.frequency = 11025;
  pcm.samples = {0, -32768, 32767, 12345, -1, 1};
  auto back = WavCodec::Decode(WavCodec::Encode(pcm));
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back.value().channels, 2);
  EXPECT_EQ(back.value().frequency, 11025);
  EXPECT_EQ(back.value().samples, pcm.samples);
}

}  // namespace
