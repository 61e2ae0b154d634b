// Levels over time: fades in and out, the music cross-fade, a horn that
// ends the music for good, and how the channel factors scale the output.
#include "audio/SoundManagerFixture.h"

namespace audio_test {
namespace {

constexpr float kLevel = 1e-4f;  // fades add up frame times in single precision

TEST_F(SoundManagerTest, ANewPieceOfMusicCrossFadesWithTheOldOne) {
  const int first = SoundManager::PlayMusic(song);
  Seconds(1);
  EXPECT_NEAR(Heard(first), 0.5f, kLevel);
  const int second = SoundManager::PlayMusic(song);
  EXPECT_NE(first, second);
  struct Step {
    double after;  // seconds since the second PlayMusic
    float first;
    float second;
  };
  const Step steps[] = {{0.25, 0.375f, 0.125f}, {0.5, 0.25f, 0.25f}, {0.75, 0.125f, 0.375f}, {1.0, 0.0f, 0.5f}};
  double now = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.after);
    Seconds(step.after - now);
    now = step.after;
    EXPECT_NEAR(SoundManager::GetAudio(first)->volume, step.first, kLevel);
    EXPECT_NEAR(Heard(first), step.first, kLevel);
    EXPECT_NEAR(Heard(second), step.second, kLevel);
  }
  Frames(1);
  EXPECT_FALSE(SoundManager::GetAudio(first)->audioSource) << "faded out, stopped and released";
  EXPECT_FALSE(SoundManager::GetAudio(first)->playing);
  EXPECT_TRUE(Sounding(second));
  EXPECT_EQ(SoundManager::musicAudio->size(), 2u) << "the stopped entry waits for the next scene load";
}

TEST_F(SoundManagerTest, TheCurrentMusicFadesOutAsThePlayAsks) {
  const int first = SoundManager::PlayMusic(song);
  Seconds(1);
  SoundManager::PlayMusic(otherSong, 0.5f, true, false, 1, 1, 2, nullptr);
  EXPECT_FLOAT_EQ(SoundManager::GetAudio(first)->fadeOutSeconds, 2);
  Seconds(1);
  EXPECT_NEAR(Heard(first), 0.25f, kLevel);
}

TEST_F(SoundManagerTest, StopAllMusicOverridesTheFadeOutOnlyWhenGivenOne) {
  struct Case {
    float fadeOut;
    float kept;
  };
  for (const Case c : {Case{2.5f, 2.5f}, Case{0, 1}, Case{-1, 1}}) {
    SCOPED_TRACE(c.fadeOut);
    const int id = SoundManager::PlayMusic(song);
    SoundManager::StopAllMusic(c.fadeOut);
    EXPECT_FLOAT_EQ(SoundManager::GetAudio(id)->fadeOutSeconds, c.kept);
    EXPECT_TRUE(SoundManager::GetAudio(id)->stopping);
    EXPECT_EQ(SoundManager::GetAudio(id)->targetVolume, 0);
  }
}

// The thank-you line is music: it ends the gameplay music, which stays
// silent after the line is over.
TEST_F(SoundManagerTest, ABusHornEndsTheMusicForGood) {
  const int music = SoundManager::PlayMusic(song);
  Seconds(2);
  const int horn = SoundManager::PlayBusHorn(thanks, 2);
  Seconds(0.5);
  EXPECT_NEAR(Heard(music), 0.25f, kLevel);
  EXPECT_NEAR(Heard(horn), 1.0f, kLevel) << "2 x 0.5 of the way, at the output's full level";
  EXPECT_NEAR(SoundManager::GetAudio(horn)->volume, 1.0f, kLevel);
  Seconds(0.6);
  EXPECT_FALSE(Sounding(music));
  Seconds(0.5);
  EXPECT_FALSE(Sounding(horn)) << "the line is 1.5 s long and plays once";
  EXPECT_FALSE(SoundManager::GetAudio(horn)->audioSource);
  Seconds(5);
  EXPECT_FALSE(Sounding(music));
  EXPECT_FALSE(SoundManager::GetAudio(music)->playing);
}

// Output = level x channel factor x global factor, played at most at full level.
TEST_F(SoundManagerTest, InterfaceSoundsAtLevelTwoAreClampedThenScaled) {
  struct Case {
    float uiFactor;
    float global;
    float heard;
  };
  const Case cases[] = {{1, 1, 1.0f}, {0.25f, 1, 0.5f}, {0.5f, 1, 1.0f}, {0.25f, 0.5f, 0.25f}, {0, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.uiFactor << " x " << c.global);
    SoundManager::UISoundsVol = c.uiFactor;
    SoundManager::vol = c.global;
    const int id = SoundManager::PlayUISound(song);
    Frames(1);
    EXPECT_FLOAT_EQ(SoundManager::GetAudio(id)->volume, 2);
    EXPECT_FLOAT_EQ(Heard(id), c.heard);
  }
}

TEST_F(SoundManagerTest, EachChannelHasItsOwnFactor) {
  SoundManager::musicVol = 0.5f;
  SoundManager::soundsVol = 0.25f;
  SoundManager::UISoundsVol = 0;
  SoundManager::SetGlobalVolume(0.8f);
  const int music = SoundManager::PlayMusic(song, 1, true, false, 0, 0);
  const int sound = SoundManager::PlaySound(song);
  const int ui = SoundManager::PlayUISound(song, 1);
  Frames(1);
  EXPECT_FLOAT_EQ(Heard(music), 0.4f);
  EXPECT_FLOAT_EQ(Heard(sound), 0.2f);
  EXPECT_FLOAT_EQ(Heard(ui), 0);
  EXPECT_TRUE(Sounding(ui)) << "a silenced channel still plays";
}

// A fade time of 0 is over as soon as any time has passed, and not before.
TEST_F(SoundManagerTest, AFadeOfZeroReachesItsLevelWithTheFirstTimeThatPasses) {
  const int id = SoundManager::PlaySound(song, 0.6f);
  EXPECT_EQ(Heard(id), 0);
  eng.Frame(0.0);  // the manager steps the sound, but no time has passed
  EXPECT_EQ(SoundManager::GetAudio(id)->volume, 0);
  EXPECT_TRUE(SoundManager::GetAudio(id)->activated);
  eng.Frame();
  EXPECT_EQ(SoundManager::GetAudio(id)->volume, 0.6f);
  EXPECT_FLOAT_EQ(Heard(id), 0.6f);
  SoundManager::StopAllSounds();
  eng.Frame();
  EXPECT_EQ(SoundManager::GetAudio(id)->volume, 0);
  EXPECT_FALSE(Sounding(id)) << "and stops at once";
  const int backwards = SoundManager::PlayMusic(song, 0.5f, true, false, -1, -1);
  eng.Frame();
  EXPECT_EQ(SoundManager::GetAudio(backwards)->volume, 0.5f) << "a negative fade time fades at once too";
}

// Fades count real time: the game frozen on its failed screen still hears
// its click come up.
TEST_F(SoundManagerTest, FadesGoOnWhileTheGameIsFrozen) {
  engine::Time::SetTimeScale(0);
  Frames(1);
  const int id = SoundManager::PlayMusic(song);
  Seconds(0.5);
  EXPECT_NEAR(Heard(id), 0.25f, kLevel);
}

}  // namespace
}  // namespace audio_test
