// Ogg Vorbis decoding, on a small stereo file made with oggenc: a 440 Hz
// tone on the left, 660 Hz on the right, a quarter of a second long.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/audio/AudioTestData.h"
#include "platform/audio/OggCodec.h"

using namespace engine;

namespace {

std::vector<uint8_t> Fixture() {
  const auto path = audio_test::DataFile("tone-stereo.ogg");
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Upward zero crossings per second of one channel: its pitch.
double Pitch(const PcmData& pcm, int channel) {
  int crossings = 0;
  for (size_t f = 1; f < pcm.frames(); ++f) {
    const int16_t before = pcm.samples[(f - 1) * 2 + static_cast<size_t>(channel)];
    const int16_t now = pcm.samples[f * 2 + static_cast<size_t>(channel)];
    if (before < 0 && now >= 0) ++crossings;
  }
  return crossings / pcm.seconds();
}

TEST(OggCodecTest, DecodesBothChannelsAtTheirPitch) {
  const auto bytes = Fixture();
  ASSERT_FALSE(bytes.empty()) << "the fixture file is missing";
  auto pcm = OggCodec::Decode(bytes);
  ASSERT_TRUE(pcm) << pcm.error();
  EXPECT_EQ(pcm.value().channels, 2);
  EXPECT_EQ(pcm.value().frequency, 22050);
  EXPECT_NEAR(pcm.value().seconds(), 0.25, 0.02);
  EXPECT_NEAR(Pitch(pcm.value(), 0), 440, 25);
  EXPECT_NEAR(Pitch(pcm.value(), 1), 660, 25);
}

TEST(OggCodecTest, CutAndScribbledFilesFailOrDecodeButNeverCrash) {
  const auto whole = Fixture();
  ASSERT_FALSE(whole.empty());
  EXPECT_FALSE(OggCodec::Decode(std::vector<uint8_t>{'O', 'g', 'g', 'S', 1, 2, 3}));
  EXPECT_FALSE(OggCodec::Decode(std::vector<uint8_t>{'R', 'I', 'F', 'F'}));
  for (size_t length = 0; length < whole.size(); length += 61) {
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(length));
    (void)OggCodec::Decode(cut);
  }
  for (size_t at = 4; at < whole.size(); at += 37) {
    auto scribbled = whole;
    scribbled[at] ^= 0x5A;
    (void)OggCodec::Decode(scribbled);
  }
}

}  // namespace
