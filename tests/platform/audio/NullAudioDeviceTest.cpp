// The headless device's voices keep true time on the engine's unscaled clock.
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/Engine.h"

using namespace engine;
using State = AudioVoice::State;

namespace {

// Runs the headless device's voices against engine frames and checks their state and place in the
// clip. Time passes only when the fixture runs frames, so the tests never wait on a real clock.
// The caller owns a voice while the device lists those still alive, and the tests cover either of
// them going first.
class NullAudioDeviceTest : public ::testing::Test {
 protected:
  // Counts on 60 frames to the second, so 0.25 runs 15. Adding 0.5 rounds to the nearest frame, so
  // a product just under a whole number does not lose one.
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) eng.Frame();
  }
  std::unique_ptr<AudioVoice> Started(double length, bool loop = false) {
    auto voice = device.CreateVoice();
    voice->Start(std::make_shared<AudioClip>("clip", length), loop);
    return voice;
  }
  Engine eng;
  NullAudioDevice device;
};

TEST_F(NullAudioDeviceTest, VoicesFollowTheUnscaledClock) {
  struct Case {
    const char* name;
    double timeScale;
    bool loop;
    double after;
    State state;
    double time;
  };
  // Going round for 2.5 s in a clip of 1 s is two passes and half of the third, hence a place of
  // 0.5.
  const Case cases[] = {
      {"half way", 1, false, 0.5, State::Playing, 0.5},
      {"at its end", 1, false, 1.0, State::Stopped, 0},
      {"the game frozen changes nothing", 0, false, 0.5, State::Playing, 0.5},
      {"the game slowed changes nothing", 0.25, false, 1.0, State::Stopped, 0},
      {"a loop goes round", 1, true, 2.5, State::Playing, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Time::SetTimeScale(c.timeScale);
    auto voice = Started(1.0, c.loop);
    Seconds(c.after);
    EXPECT_EQ(voice->state(), c.state);
    // The place is compared for playing voices only; the 0 in the stopped rows is not used.
    if (c.state == State::Playing) {
      EXPECT_NEAR(voice->time(), c.time, 1e-6);
    }
  }
}

// The held voice plays 0.25 s, stands still for 2 s and plays 0.5 s more, which makes 0.75. The
// one started during the hold begins to count at its release and reaches 0.5.
TEST_F(NullAudioDeviceTest, PauseAndTheDeviceHoldKeepTheirPlace) {
  auto paused = Started(1.0);
  auto held = Started(1.0);
  Seconds(0.25);
  paused->Pause();
  device.SetPaused(true);
  auto startedWhileHeld = Started(1.0);
  Seconds(2);
  EXPECT_EQ(paused->state(), State::Paused);
  EXPECT_EQ(held->state(), State::Playing) << "held, not stopped";
  EXPECT_EQ(startedWhileHeld->state(), State::Playing);
  EXPECT_NEAR(held->time(), 0.25, 1e-6);
  EXPECT_NEAR(startedWhileHeld->time(), 0, 1e-6);
  device.SetPaused(false);
  paused->Resume();
  Seconds(0.5);
  EXPECT_NEAR(paused->time(), 0.75, 1e-6);
  EXPECT_NEAR(held->time(), 0.75, 1e-6);
  EXPECT_NEAR(startedWhileHeld->time(), 0.5, 1e-6);
}

// The clip ran out 0.4 s before the hold, so the hold must not freeze it as playing.
TEST_F(NullAudioDeviceTest, AOneShotThatEndedBeforeTheHoldStaysEnded) {
  auto shot = Started(0.1);
  Seconds(0.5);  // nobody asked meanwhile
  device.SetPaused(true);
  EXPECT_EQ(shot->state(), State::Stopped);
}

TEST_F(NullAudioDeviceTest, LoopingSwitchedOffEndsThePassUnderWay) {
  auto voice = Started(1.0, true);
  Seconds(2.25);
  voice->SetLoop(false);
  Seconds(0.5);
  EXPECT_EQ(voice->state(), State::Playing);
  Seconds(0.3);
  EXPECT_EQ(voice->state(), State::Stopped);
}

TEST_F(NullAudioDeviceTest, OutputLevelsCanBeReadBackFromTheDevice) {
  auto a = Started(1.0);
  auto b = Started(1.0);
  a->SetGain(0.25f);
  b->SetGain(3.0f);
  ASSERT_EQ(device.voices().size(), 2u);
  EXPECT_FLOAT_EQ(device.voices()[0]->gain(), 0.25f);
  EXPECT_FLOAT_EQ(device.voices()[1]->gain(), 1.0f) << "no device plays above full level";
  a.reset();
  ASSERT_EQ(device.voices().size(), 1u);
  EXPECT_EQ(device.voices()[0], b.get());
}

// The voice is detached, not left pointing at the destroyed device, so later calls do nothing.
TEST_F(NullAudioDeviceTest, AVoiceOutlivingItsDeviceFallsSilent) {
  auto device2 = std::make_unique<NullAudioDevice>();
  auto voice = device2->CreateVoice();
  voice->Start(std::make_shared<AudioClip>("clip", 5.0), true);
  device2.reset();
  EXPECT_FALSE(voice->attached());
  EXPECT_EQ(voice->state(), State::Stopped);
  voice->Start(std::make_shared<AudioClip>("again", 5.0), false);
  voice->Resume();
  voice->SetGain(0.5f);
  EXPECT_EQ(voice->state(), State::Stopped);
}

// Looping is on, so a clip without length must end instead of going round for ever.
TEST_F(NullAudioDeviceTest, EmptyAndMissingClipsEndAtOnce) {
  auto voice = device.CreateVoice();
  voice->Start(nullptr, true);
  EXPECT_EQ(voice->state(), State::Stopped);
  voice->Start(std::make_shared<AudioClip>("nothing", 0.0), true);
  EXPECT_EQ(voice->state(), State::Stopped);
}

}  // namespace
