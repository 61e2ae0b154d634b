// The headless sound source keeps time like a device would: a clip sounds for
// its length of unscaled time.
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) eng.Frame();
  }
  Engine eng;  // 1/60 s frames
  AudioSource* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  std::shared_ptr<AudioClip> horn = std::make_shared<AudioClip>("horn", 0.5);
  std::shared_ptr<AudioClip> crash = std::make_shared<AudioClip>("crash", 1.0);
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthEvenWhileTheGameIsPaused) {
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_FALSE(source->isPlaying()) << "no clip, no sound";
  source->clip = horn;
  Time::SetTimeScale(0);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Play(29);
  EXPECT_TRUE(source->isPlaying());
  Play(2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndLoopKeepsGoingUntilStop) {
  source->clip = horn;
  source->Play();
  Play(20);
  source->Play();  // from the start again
  Play(20);
  EXPECT_TRUE(source->isPlaying());
  source->loop = true;
  Play(120);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverThePlayedClipAndLeaveItAlone) {
  source->clip = horn;
  source->Play();
  source->PlayOneShot(crash);
  source->PlayOneShot(nullptr);
  EXPECT_EQ(source->clip, horn);
  ASSERT_EQ(source->Voices().size(), 2u);
  EXPECT_EQ(source->Voices()[1].clip, crash);
  Play(40);  // the horn is over, the crash still rings
  ASSERT_EQ(source->Voices().size(), 1u);
  EXPECT_EQ(source->Voices()[0].clip, crash);
  EXPECT_TRUE(source->isPlaying());
  Play(30);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopAndDisablingSilenceOneShotsToo) {
  source->PlayOneShot(crash);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  source->PlayOneShot(crash);
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
