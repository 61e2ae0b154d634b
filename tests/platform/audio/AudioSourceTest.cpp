// The headless sound source keeps time like a device would: a clip sounds for
// its length of unscaled time.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  // Time passes just by running frames, so counts turn into seconds at 60 to one: 30 frames are
  // the horn's 0.5 s and 60 the crash's 1 s. The tests stop a frame or more to either side of an
  // end, so rounding in the summed time cannot decide them.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) eng.Frame();
  }
  Engine eng;  // 1/60 s frames
  // Members are built in the order they are declared, so the engine has to stand above the object
  // created here.
  AudioSource* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  std::shared_ptr<AudioClip> horn = std::make_shared<AudioClip>("horn", 0.5);
  std::shared_ptr<AudioClip> crash = std::make_shared<AudioClip>("crash", 1.0);
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthEvenWhileTheGameIsPaused) {
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_FALSE(source->isPlaying()) << "no clip, no sound";
  source->clip = horn;
  // Scaled time stands still from here on, so the clip can end below just by unscaled time.
  Time::SetTimeScale(0);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Play(29);
  EXPECT_TRUE(source->isPlaying());
  // 29 + 2 = 31 frames, about 0.517 s, which is past the 0.5 s clip.
  Play(2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndLoopKeepsGoingUntilStop) {
  source->clip = horn;
  source->Play();
  Play(20);
  source->Play();  // from the start again
  // 40 frames since the first Play would be 0.67 s and past the end; counted from the restart it
  // is 0.33 s.
  Play(20);
  EXPECT_TRUE(source->isPlaying());
  source->loop = true;
  // Two seconds, four times the clip's length, with the loop switched on while it was already
  // playing.
  Play(120);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverThePlayedClipAndLeaveItAlone) {
  source->clip = horn;
  source->Play();
  source->PlayOneShot(crash);
  // A null clip must add no voice, which the count of two below confirms.
  source->PlayOneShot(nullptr);
  EXPECT_EQ(source->clip, horn);
  ASSERT_EQ(source->Voices().size(), 2u);
  EXPECT_EQ(source->Voices()[1].clip, crash);
  // 40 frames are 0.67 s, between the two lengths. The finished voice leaves the list, so the
  // crash moves from index 1 to 0.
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
  // Started again because Stop has already ended the first one; this one is for SetActive to
  // silence.
  source->PlayOneShot(crash);
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseStopsTheClockAndUnPauseGoesOnFromThere) {
  source->clip = horn;
  source->Play();
  Play(12);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // A full second, twice the clip's length, yet the position stays at 12 / 60 = 0.2 s.
  Play(60);
  EXPECT_NEAR(source->time(), 0.2, 1e-6);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  // 12 + 17 = 29 frames played, one short of the end; two more make 31.
  Play(17);
  EXPECT_TRUE(source->isPlaying());
  Play(2);
  EXPECT_FALSE(source->isPlaying()) << "0.2 s before the pause and 0.3 s after";
}

// The device-wide pause holds a source where it is without it stopping:
// whoever plays it sees it playing on, and it ends on time after the hold.
TEST_F(AudioSourceTest, TheGlobalPauseHoldsSourcesThatStillCountAsPlaying) {
  // The fixture does not reset the pause, so one left over from another test is cleared here.
  AudioListener::ResetStatics();
  source->clip = horn;
  source->Play();
  Play(12);
  AudioListener::SetPause(true);
  auto* late = GameObject::Create("late")->AddComponent<AudioSource>();
  late->PlayOneShot(crash);
  // Two seconds, longer than either clip, so both would be over if the hold let time through.
  Play(120);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(late->isPlaying());
  EXPECT_NEAR(source->time(), 0.2, 1e-6);
  AudioListener::SetPause(false);
  EXPECT_FALSE(AudioListener::pause());
  // The horn has now played 12 + 19 = 31 frames and is over, while the crash has had 19 of its 60.
  Play(19);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(late->isPlaying()) << "started while held, so it has only just begun";
  Play(60);
  EXPECT_FALSE(late->isPlaying());
}

TEST_F(AudioSourceTest, LevelsStayWithinFullScaleAndMuteSilencesWithoutStopping) {
  struct Case {
    float set;
    float read;
  };
  // Values outside 0 to 1 are cut to the nearer end: 2 reads back as 1 and -1 as 0.
  for (const Case c : {Case{0.5f, 0.5f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{1.0f, 1.0f}}) {
    source->SetVolume(c.set);
    EXPECT_EQ(source->volume(), c.read);
    source->SetSpatialBlend(c.set);
    EXPECT_EQ(source->spatialBlend(), c.read);
  }
  source->clip = horn;
  source->SetVolume(0.8f);
  source->Play();
  source->PlayOneShot(crash, 0.5f);
  // This is the device's list, not the source's own, and the newest voice is at its back, here the
  // one-shot. Its gain is 0.8 * 0.5 = 0.4.
  const auto& voices = AudioDevice::Current().voices();
  ASSERT_GE(voices.size(), 2u);
  EXPECT_FLOAT_EQ(source->outputVolume(), 0.8f);
  EXPECT_FLOAT_EQ(voices.back()->gain(), 0.4f) << "the one-shot plays at volume times its scale";
  source->mute = true;
  // The mute flag is a plain field, so a frame runs before the voice's gain is read.
  Play(1);
  EXPECT_EQ(source->outputVolume(), 0.0f);
  EXPECT_EQ(voices.back()->gain(), 0.0f);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, APlacedSourceIsHeardFromWhereItsObjectIs) {
  source->clip = horn;
  source->loop = true;
  source->Play();
  // The pointer is kept across the frames below, in which nothing stops or replays the source.
  AudioVoice* voice = AudioDevice::Current().voices().back();
  source->transform()->SetPosition({4, 0, 2});
  Play(1);
  EXPECT_EQ(voice->spatialBlend(), 0.0f) << "flat until given a spatial blend";
  source->SetSpatialBlend(1);
  Play(1);
  EXPECT_EQ(voice->position(), Vector3(4, 0, 2));
  source->transform()->SetPosition({-1, 3, 0});
  Play(1);
  EXPECT_EQ(voice->position(), Vector3(-1, 3, 0));
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsButNotTheSound) {
  source->clip = horn;
  source->loop = true;
  source->SetVolume(0.3f);
  source->SetSpatialBlend(1);
  source->Play();
  // Copied while the original sounds, so the checks can tell settings carried over from playback
  // that must not be.
  GameObject* copy = Instantiate(source->gameObject());
  auto* copied = copy->GetComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->clip, horn);
  EXPECT_TRUE(copied->loop);
  EXPECT_FLOAT_EQ(copied->volume(), 0.3f);
  EXPECT_FLOAT_EQ(copied->spatialBlend(), 1.0f);
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PitchReachesEveryVoiceAndPlaysTheClipFasterOrSlower) {
  source->clip = horn;  // 0.5 s
  source->SetPitch(2);
  source->Play();
  AudioVoice* voice = AudioDevice::Current().voices().back();
  EXPECT_FLOAT_EQ(voice->pitch(), 2.0f);
  // At pitch 2 the horn lasts 0.5 / 2 = 0.25 s, or 15 frames: still playing after 14 and over
  // after 16.
  Play(14);
  EXPECT_TRUE(source->isPlaying());
  Play(2);
  EXPECT_FALSE(source->isPlaying()) << "an octave up, over in a quarter second";
  source->SetPitch(1);
  source->PlayOneShot(crash);  // 1 s
  Play(30);
  // 30 frames at pitch 1 used 0.5 s of the crash. The other 0.5 s at half speed takes 1 s, or 60
  // frames, so it plays after 58 and is over after 61. The change must reach a voice that is
  // already sounding.
  source->SetPitch(0.5f);  // half of it played; the rest takes a second
  EXPECT_FLOAT_EQ(AudioDevice::Current().voices().back()->pitch(), 0.5f);
  Play(58);
  EXPECT_TRUE(source->isPlaying());
  Play(3);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PitchStaysWithinTheDevicesRange) {
  struct Case {
    float asked, kept;
  };
  // Nan compares false with both limits, so a plain clamp could let it through; it has to become
  // 1. It comes after the 9 case, so a setter that merely kept the previous pitch would fail here.
  for (const Case& c : {Case{1.3f, 1.3f}, Case{0.0f, AudioVoice::kMinPitch}, Case{-2.0f, AudioVoice::kMinPitch},
                        Case{9.0f, AudioVoice::kMaxPitch}, Case{std::nanf(""), 1.0f}}) {
    source->SetPitch(c.asked);
    EXPECT_FLOAT_EQ(source->pitch(), c.kept) << c.asked;
  }
}

}  // namespace
