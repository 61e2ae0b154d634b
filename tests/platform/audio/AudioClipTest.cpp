// A clip given the way to make its samples makes them once, at the first
// look at its sound, and checks them as a clip given samples does.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {
namespace {

PcmData Stereo(std::vector<int16_t> samples) {
  PcmData pcm;
  pcm.channels = 2;
  pcm.frequency = 100;
  pcm.samples = std::move(samples);
  return pcm;
}

TEST(AudioClipMadeLater, MakesItsSamplesOnceAtTheFirstLook) {
  int made = 0;
  const AudioClip clip("later", [&made] {
    ++made;
    return Stereo({1, 2, 3, 4, 5});
  });
  EXPECT_EQ(clip.name(), "later");
  EXPECT_EQ(made, 0);
  EXPECT_EQ(clip.frames(), 2u) << "whole frames only, as for samples given at once";
  EXPECT_EQ(clip.channels(), 2);
  EXPECT_DOUBLE_EQ(clip.length(), 0.02);
  EXPECT_EQ(clip.samples(), (std::vector<int16_t>{1, 2, 3, 4}));
  EXPECT_EQ(made, 1);
}

TEST(AudioClipMadeLater, UnusableSamplesGiveAnEmptyClip) {
  const AudioClip clip("six", [] {
    PcmData pcm = Stereo({1, 2, 3, 4, 5, 6});
    pcm.channels = 6;
    return pcm;
  });
  EXPECT_TRUE(clip.empty());
  EXPECT_EQ(clip.frames(), 0u);
}

TEST(AudioClipMadeLater, LooksFromSeveralThreadsMakeItOnce) {
  std::atomic<int> made = 0;
  const AudioClip clip("shared", [&made] {
    ++made;
    return Stereo(std::vector<int16_t>(1000, 7));
  });
  std::vector<std::thread> lookers;
  for (int k = 0; k < 4; ++k) lookers.emplace_back([&clip] { EXPECT_EQ(clip.samples().size(), 1000u); });
  for (auto& looker : lookers) looker.join();
  EXPECT_EQ(made.load(), 1);
}

}  // namespace
}  // namespace engine
