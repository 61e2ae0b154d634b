// The clip lookup: made in code, baked into the cache, loaded back only
// while the cache was made from the same recipe.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/Assets.h"
#include "platform/engine/Log.h"
#include "platform/prefs/ScopedLogCapture.h"
#include "platform/prefs/ScopedTempDir.h"

using namespace engine;

namespace {

const std::vector<std::string> kMine = {"test-beep", "test-voice"};

PcmData Samples(std::vector<int16_t> samples) {
  PcmData pcm;
  pcm.frequency = 8000;
  pcm.samples = std::move(samples);
  return pcm;
}

class AssetsTest : public ::testing::Test {
 protected:
  AssetsTest() : previousCache(Assets::cacheDirectory()) { Assets::SetCacheDirectory(dir.Path()); }
  ~AssetsTest() override {
    for (const char* name : {"test-beep", "test-voice"}) Assets::RemoveClip(name);
    Assets::SetCacheDirectory(previousCache);
  }
  void AddBeep(const std::string& key, int16_t sample) {
    Assets::AddClip("test-beep", {key,
                                  [this, sample] {
                                    ++made;
                                    return Samples({sample, sample});
                                  },
                                  {}});
  }
  std::filesystem::path previousCache;
  prefs_test::ScopedTempDir dir;
  prefs_test::ScopedLogCapture log;
  int made = 0;
};

TEST_F(AssetsTest, AClipIsMadeOnceAndSharedByName) {
  AddBeep("v1", 5);
  auto first = Assets::Clip("test-beep");
  auto again = Assets::Clip("test-beep");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, again);
  EXPECT_EQ(first->name(), "test-beep");
  EXPECT_EQ(first->samples(), (std::vector<int16_t>{5, 5}));
  AddBeep("v1", 5);  // every app run registers the game's clips again
  EXPECT_EQ(Assets::Clip("test-beep"), first);
  EXPECT_EQ(made, 1);
}

// A level wires clips it may never play (the telephone call's other voice).
TEST_F(AssetsTest, AClipIsMadeWhenItIsFirstHeardNotWhenItIsWired) {
  AddBeep("v1", 5);
  auto wired = Assets::Clip("test-beep");
  ASSERT_NE(wired, nullptr);
  EXPECT_EQ(wired->name(), "test-beep");
  EXPECT_EQ(made, 0) << "the name costs nothing";
  EXPECT_DOUBLE_EQ(wired->length(), 2.0 / 8000);
  EXPECT_EQ(wired->samples(), (std::vector<int16_t>{5, 5}));
  EXPECT_EQ(made, 1);
}

TEST_F(AssetsTest, ACachedClipIsReadWhenFirstHeardAndAFileGoneByThenIsMadeAfresh) {
  AddBeep("v1", 5);
  (void)Assets::Bake(kMine);
  Assets::ForgetLoaded();
  const int madeByBake = made;
  auto wired = Assets::Clip("test-beep");
  std::filesystem::remove(dir / "test-beep.wav");
  EXPECT_EQ(wired->samples(), (std::vector<int16_t>{5, 5}));
  EXPECT_EQ(made, madeByBake + 1);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("test-beep"), std::string::npos);
}

TEST_F(AssetsTest, AnUnknownNameIsNoClipAndOneError) {
  EXPECT_EQ(Assets::Clip("test-no-such-clip"), nullptr);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("test-no-such-clip"), std::string::npos);
}

TEST_F(AssetsTest, BakedClipsLoadFromTheCacheUntilTheirRecipeChanges) {
  AddBeep("v1", 5);
  BakeReport first = Assets::Bake(kMine);
  EXPECT_EQ(first.written, 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "test-beep.wav"));
  const int madeByBake = made;
  EXPECT_EQ(Assets::Bake(kMine).written, 0) << "a second bake finds everything current";

  Assets::ForgetLoaded();
  auto said = std::make_shared<CaptureSink>();
  Logger::Instance().AddSink(said);
  EXPECT_EQ(Assets::Clip("test-beep")->samples(), (std::vector<int16_t>{5, 5}));
  Logger::Instance().RemoveSink(said);
  EXPECT_EQ(made, madeByBake) << "loaded from the cache, not made again";
  EXPECT_EQ(said->CountExactly("Baked sound clips are read from " + dir.Path().string()), 1);

  AddBeep("v2", 9);  // the recipe changed: its baked file is stale
  EXPECT_EQ(Assets::Clip("test-beep")->samples(), (std::vector<int16_t>{9, 9}));
  EXPECT_EQ(made, madeByBake + 1);
  EXPECT_EQ(Assets::Bake(kMine).written, 1);
}

TEST_F(AssetsTest, ADamagedCacheFileIsReportedAndTheClipMadeAfresh) {
  AddBeep("v1", 5);
  (void)Assets::Bake(kMine);
  std::ofstream(dir / "test-beep.wav", std::ios::binary | std::ios::trunc) << "RIFF....WAVEjunk";
  Assets::ForgetLoaded();
  auto clip = Assets::Clip("test-beep");
  EXPECT_EQ(clip->samples(), (std::vector<int16_t>{5, 5}));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("test-beep"), std::string::npos);
}

// Without game data there is no cache: clips are made in code, and nothing is
// read from or baked into the working folder in its place.
TEST_F(AssetsTest, WithoutACacheClipsAreMadeInCodeAndNothingIsBaked) {
  Assets::SetCacheDirectory({});
  AddBeep("v1", 5);
  BakeReport report = Assets::Bake(kMine);
  EXPECT_EQ(report.written, 0);
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists("test-beep.wav"));
  EXPECT_EQ(Assets::Clip("test-beep")->samples(), (std::vector<int16_t>{5, 5}));
  EXPECT_TRUE(log.Errors().empty());
}

// A build-time renderer that is not installed leaves the clip to be made in
// code at run time, and never bakes that stand-in in its place.
TEST_F(AssetsTest, AClipWhoseBakerIsMissingIsMadeInCodeAndNotBaked) {
  bool bakerThere = false;
  Assets::AddClip("test-voice", {"spoken:hello", [] { return Samples({1}); },
                                 [&bakerThere]() -> std::optional<PcmData> {
                                   if (!bakerThere) return std::nullopt;
                                   return Samples({7, 7, 7});
                                 }});
  BakeReport report = Assets::Bake(kMine);
  EXPECT_EQ(report.unbaked, 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "test-voice.wav"));
  EXPECT_EQ(Assets::Clip("test-voice")->samples(), (std::vector<int16_t>{1}));

  bakerThere = true;
  EXPECT_EQ(Assets::Bake(kMine).written, 1);
  Assets::ForgetLoaded();
  EXPECT_EQ(Assets::Clip("test-voice")->samples(), (std::vector<int16_t>{7, 7, 7}));
}

// The clip folder deleted under the game (or never installed): one warning
// naming it, and every clip made in code.
TEST_F(AssetsTest, AMissingClipFolderIsOneWarningAndClipsAreMadeInCode) {
  AddBeep("v1", 5);
  Assets::AddClip("test-voice", {"spoken:hello", [] { return Samples({1}); }, {}});
  ASSERT_EQ(Assets::Bake(kMine).written, 2);
  std::filesystem::remove_all(dir.Path());
  Assets::ForgetLoaded();
  EXPECT_EQ(Assets::Clip("test-beep")->samples(), (std::vector<int16_t>{5, 5}));
  EXPECT_EQ(Assets::Clip("test-voice")->samples(), (std::vector<int16_t>{1}));
  EXPECT_TRUE(log.Errors().empty());
  ASSERT_EQ(log.Warnings().size(), 1u);
  EXPECT_EQ(log.Warnings()[0],
            "The sound clip folder " + dir.Path().string() + " is missing; every clip is made in code instead");
}

}  // namespace
