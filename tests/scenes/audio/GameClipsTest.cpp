// The game's clips: every name plays, the voice lines fit between each
// other, and the music loops without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/audio/Assets.h"
#include "platform/audio/ClipFile.h"
#include "scenes/audio/ClipSynth.h"
#include "scenes/audio/GameClips.h"
#include "state/GameConstants.h"

using namespace scenes;

namespace {

class GameClipsTest : public ::testing::Test {
 protected:
  // The tests look clips up by name through Assets, so the names are registered first. gtest
  // builds a new fixture for each test, so this runs again each time within one process.
  GameClipsTest() { clips::RegisterGameClips(); }
};

std::vector<std::string> GameClipNames() {
  std::vector<std::string> names = {clips::kMenuMusic,     clips::kGameplayMusic,   clips::kButtonClick,
                                    clips::kLevelComplete, clips::kPassengerThanks, clips::kTypingBlip};
  // Death cries are numbered from 1 up to and including kDeathCries, while the voice lines below
  // count from 0.
  for (int i = 1; i <= clips::kDeathCries; ++i) names.push_back(clips::DeathCry(i));
  for (const char* bike : {clips::kEngineLoop, clips::kTyreSqueal, clips::kCrashThump, clips::kHorn})
    names.push_back(bike);
  for (int i = 0; i < clips::kConversationLines; ++i) {
    names.push_back(clips::VoiceLine(false, i));
    names.push_back(clips::VoiceLine(true, i));
  }
  return names;
}

// Peak level, taken from the largest swing either way; an empty clip gives 0. Widening to int lets
// -32768 become 32768, which int16_t cannot hold.
int Loudest(const engine::AudioClip& clip) {
  int loudest = 0;
  for (int16_t s : clip.samples()) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  return loudest;
}

TEST_F(GameClipsTest, EveryClipOfTheGameIsThereAndAudible) {
  for (const auto& name : GameClipNames()) {
    SCOPED_TRACE(name);
    auto clip = engine::Assets::Clip(name);
    // An assertion rather than an expectation, since the lines below dereference the clip. The
    // first missing name therefore ends the test.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), name);
    EXPECT_GT(clip->length(), 0.02);
    EXPECT_GT(Loudest(*clip), 3000) << "not silence";
    EXPECT_LT(clip->length(), 20.0);
  }
}

// A loop's seam is no louder a step than the clip's own steps, so no click
// sounds where it starts again.
TEST_F(GameClipsTest, TheBikesLoopsHaveNoSeam) {
  for (const char* name : {clips::kEngineLoop, clips::kTyreSqueal}) {
    SCOPED_TRACE(name);
    const auto& samples = engine::Assets::Clip(name)->samples();
    ASSERT_GT(samples.size(), 100u);
    int steepest = 0;
    // Subtracting two int16_t values works in int, so even a step from -32768 to 32767 is measured
    // as 65535 without wrapping.
    for (size_t i = 1; i < samples.size(); ++i) steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
  }
}

TEST_F(GameClipsTest, EachVoiceLineIsSaidWithinTheFourSecondsBeforeTheNext) {
  for (int i = 0; i < clips::kConversationLines; ++i)
    for (bool female : {false, true}) {
      SCOPED_TRACE(clips::VoiceLine(female, i));
      EXPECT_LT(engine::Assets::Clip(clips::VoiceLine(female, i))->length(), clips::kLineSeconds);
      const std::string spoken = clips::SpokenPart(GameConstants::conversation[static_cast<size_t>(i)]);
      EXPECT_LT(ClipSynth::SpokenStandIn(spoken, female, 3.8).seconds(), clips::kLineSeconds) << "the stand-in too";
    }
}

TEST_F(GameClipsTest, TheVoiceSaysTheLineWithoutTheSpeakersName) {
  struct Case {
    const char* line;
    const char* spoken;
  };
  // Only the first speaker prefix is cut: "Send Me:" in the last case keeps its colon, and the
  // line without a colon comes back whole.
  const Case cases[] = {
      {"Cutomer: Good Bye.", "Good Bye."},
      {"Delivery Boy: Its Ok AnyThink else?", "Its Ok AnyThink else?"},
      {"Calling to PizzaShop....", "Calling to PizzaShop...."},
      {"Delivery Boy: That is 20$ Send Me: Your Address", "That is 20$ Send Me: Your Address"},
  };
  for (const auto& c : cases) EXPECT_EQ(clips::SpokenPart(c.line), c.spoken);
  // The voice line test indexes conversation up to kConversationLines, so the two sizes have to
  // agree.
  EXPECT_EQ(GameConstants::conversation.size(), static_cast<size_t>(clips::kConversationLines));
}

// A loop that starts and ends near silence has no click where it wraps.
TEST_F(GameClipsTest, TheMusicLoopsWithoutAClick) {
  for (const char* name : {clips::kMenuMusic, clips::kGameplayMusic}) {
    SCOPED_TRACE(name);
    auto clip = engine::Assets::Clip(name);
    const auto& samples = clip->samples();
    ASSERT_GT(samples.size(), 2u);
    const int jump = std::abs(static_cast<int>(samples.front()) - static_cast<int>(samples.back()));
    // With a peak of 10000 the jump must stay below 500. The division is in whole numbers, so a
    // clip peaking under 20 gets a limit of 0 and fails.
    EXPECT_LT(jump, Loudest(*clip) / 20);
    EXPECT_GT(clip->length(), 8.0);
  }
}

// What the build baked is what the game would make in code, so a run without
// the cache sounds the same.
TEST_F(GameClipsTest, BakedEffectsMatchTheirRecipe) {
  const auto baked = engine::Assets::cacheDirectory() / "ButtonClick.wav";
  // A build without baked clips has nothing to compare, so the test is skipped instead of failing.
  if (!std::filesystem::exists(baked)) GTEST_SKIP() << "nothing baked in " << baked;
  auto pcm = engine::ClipFile::Read(baked);
  ASSERT_TRUE(pcm) << pcm.error();
  EXPECT_EQ(pcm.value().samples, ClipSynth::ButtonClick().samples);
}

}  // namespace
