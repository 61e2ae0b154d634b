// The bike's sounds: the engine's pitch and volume follow speed and throttle,
// the tyres squeal only when braking hard at speed on the road, a crash
// thumps by how hard it was, the horn answers H and the controller's East
// button while the bike is ridden, and the game's sound setting silences it all.
#include <gtest/gtest.h>

#include <memory>

#include "audio/SoundManager.h"
#include "gameplay/BikeSounds.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/physics/Rigidbody.h"

namespace {

using TovikTools::SoundManager::SoundManager;

// EnginePitch and EngineVolume are static and depend on their arguments alone, so the curves are
// checked without an engine or a bike.
TEST(BikeSoundsRulesTest, TheEngineRisesWithSpeedAndThrottle) {
  EXPECT_FLOAT_EQ(BikeSounds::EnginePitch(0, false), BikeSounds::kIdlePitch);
  EXPECT_FLOAT_EQ(BikeSounds::EnginePitch(1, false), BikeSounds::kTopPitch);
  EXPECT_FLOAT_EQ(BikeSounds::EngineVolume(0, false), BikeSounds::kIdleVolume);
  // Starting from 0 makes the first share prove a pitch and volume above zero. After that each
  // share has to beat the one before it.
  float pitch = 0, volume = 0;
  for (float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    SCOPED_TRACE(share);
    EXPECT_GT(BikeSounds::EnginePitch(share, false), pitch);
    EXPECT_GT(BikeSounds::EngineVolume(share, false), volume);
    pitch = BikeSounds::EnginePitch(share, false);
    volume = BikeSounds::EngineVolume(share, false);
    // Compared with the unthrottled value at the same share, so the gain comes from the throttle
    // and not from speed.
    EXPECT_GT(BikeSounds::EnginePitch(share, true), pitch) << "the throttle revs it";
    EXPECT_GT(BikeSounds::EngineVolume(share, true), volume);
    // Checked with the throttle on, the louder case, so the sum of speed and throttle stays within
    // full volume.
    EXPECT_LE(BikeSounds::EngineVolume(share, true), 1.0f);
  }
  // The share is clamped at both ends: 3 counts as 1 and -1 counts as 0. A bike pushed past top
  // speed or rolling back cannot drive the pitch out of range.
  EXPECT_FLOAT_EQ(BikeSounds::EnginePitch(3, false), BikeSounds::kTopPitch) << "past top speed it holds";
  EXPECT_FLOAT_EQ(BikeSounds::EnginePitch(-1, false), BikeSounds::kIdlePitch);
}

// All three conditions must hold together. Speed is signed, so -12 fails although its size is well
// above kSquealSpeed, and the two rows half a unit either side of that constant pin the threshold.
TEST(BikeSoundsRulesTest, TheTyresSquealOnlyWhenBrakingHardAtSpeedOnTheRoad) {
  struct Case {
    float speed;
    bool braking, grounded, squeals;
  };
  const Case cases[] = {
      {12, true, true, true},
      {BikeSounds::kSquealSpeed + 0.5f, true, true, true},
      {BikeSounds::kSquealSpeed - 0.5f, true, true, false},  // slow: a quiet stop
      {12, false, true, false},                              // rolling on
      {12, true, false, false},                              // in the air
      {-12, true, true, false},                              // braking while rolling back is reversing
      {0, true, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BikeSounds::Squeals(c.speed, c.braking, c.grounded), c.squeals)
        << c.speed << " " << c.braking << " " << c.grounded;
}

// The threshold itself belongs to the audible side: 0.1 below it gives 0, exactly on it gives more
// than 0. From there the level rises until it is capped at 1.
TEST(BikeSoundsRulesTest, ACrashThumpsByHowHardItWas) {
  EXPECT_EQ(BikeSounds::ThumpLevel(BikeSounds::kThumpSpeed - 0.1f), 0.0f);
  EXPECT_GT(BikeSounds::ThumpLevel(BikeSounds::kThumpSpeed), 0.0f);
  EXPECT_LT(BikeSounds::ThumpLevel(6), BikeSounds::ThumpLevel(12));
  EXPECT_FLOAT_EQ(BikeSounds::ThumpLevel(40), 1.0f);
}

// Each test here runs one frame before it looks at the sources or triggers a sound.
class BikeSoundsTest : public ::testing::Test {
 protected:
  BikeSoundsTest() {
    // The sound setting is static and one test leaves it at 0, so without a reset on both sides
    // later tests would run muted.
    SoundManager::ResetStatics();
    engine::GameObject* object = engine::GameObject::Create("Bike");
    body = object->AddComponent<engine::Rigidbody>();
    bike = object->AddComponent<engine::MotorbikeController>();
    sounds = object->AddComponent<BikeSounds>();
    sounds->bike = bike;
    sounds->engineLoop = std::make_shared<engine::AudioClip>("EngineLoop", 0.4);
    sounds->tyreSqueal = std::make_shared<engine::AudioClip>("TyreSqueal", 0.5);
    // The crash and horn clips are members because tests look for these exact objects among the
    // playing voices. Their initialisers run before the constructor body, so they are ready here.
    sounds->crashThump = crash;
    sounds->horn = horn;
  }
  ~BikeSoundsTest() override { SoundManager::ResetStatics(); }
  // Matches by shared pointer, not by name, and searches the effects source, which is separate
  // from the engine's loop.
  bool Sounding(const std::shared_ptr<engine::AudioClip>& clip) const {
    for (const auto& voice : sounds->effectsSource()->Voices())
      if (voice.clip == clip) return true;
    return false;
  }

  engine::Engine engine;
  engine::Rigidbody* body;
  engine::MotorbikeController* bike;
  BikeSounds* sounds;
  std::shared_ptr<engine::AudioClip> crash = std::make_shared<engine::AudioClip>("CrashThump", 0.45);
  std::shared_ptr<engine::AudioClip> horn = std::make_shared<engine::AudioClip>("Horn", 0.45);
};

TEST_F(BikeSoundsTest, TheEngineLoopsFromTheStartAndFollowsTheBike) {
  engine.Frame();
  engine::AudioSource* source = sounds->engineSource();
  ASSERT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop);
  EXPECT_FLOAT_EQ(source->pitch(), BikeSounds::kIdlePitch);
  EXPECT_FLOAT_EQ(source->volume(), BikeSounds::kIdleVolume);
  // Velocity is set on the body directly, so one frame is enough to reach the top pitch without
  // simulating the acceleration.
  body->velocity = {0, 0, bike->topSpeed};
  engine.Frame();
  EXPECT_FLOAT_EQ(source->pitch(), BikeSounds::kTopPitch);
  // Stays in force until it is released, so the remaining steps of this test run with the throttle
  // on.
  bike->Accelerate(true);
  engine.Frame();
  EXPECT_FLOAT_EQ(source->pitch(), BikeSounds::kTopPitch + BikeSounds::kThrottlePitch);
  EXPECT_FLOAT_EQ(source->volume(), BikeSounds::kTopVolume + BikeSounds::kThrottleVolume);
  engine::Time::SetTimeScale(0);  // the pause menu
  engine.Frame();
  // Muted by volume, so the loop does not have to be restarted when time runs again.
  EXPECT_EQ(source->volume(), 0.0f);
  engine::Time::SetTimeScale(1);
  engine.Frame();
  EXPECT_GT(source->volume(), 0.0f);
  // Time is already running again, so the silence that follows can only come from the setting.
  SoundManager::soundsVol = 0;  // sound off in the settings
  engine.Frame();
  EXPECT_EQ(source->volume(), 0.0f);
}

// No frame runs between the calls and the checks: the loop stops and resumes inside
// OnApplicationPause.
TEST_F(BikeSoundsTest, TheEngineHoldsWhileTheAppIsInTheBackground) {
  engine.Frame();
  ASSERT_TRUE(sounds->engineSource()->isPlaying());
  sounds->OnApplicationPause(true);
  EXPECT_FALSE(sounds->engineSource()->isPlaying());
  sounds->OnApplicationPause(false);
  EXPECT_TRUE(sounds->engineSource()->isPlaying());
}

TEST_F(BikeSoundsTest, TheHornPlaysOnHOrTheEastButtonWhileRidden) {
  engine.Frame();
  EXPECT_FALSE(Sounding(horn));
  engine::Input::PostKeyDown(engine::KeyCode::H);
  engine.Frame();
  EXPECT_TRUE(Sounding(horn));
  engine::Input::PostKeyUp(engine::KeyCode::H);
  // 40 frames of 1/60 s last about 0.67 s, longer than the 0.45 s horn, so the first sound has
  // ended. Without this wait its voice could be mistaken for a new one.
  for (int frame = 0; frame < 40; ++frame) engine.Frame();
  EXPECT_FALSE(Sounding(horn)) << "once a press";
  engine::Input::PostGamepadButton(engine::GamepadButton::East, true);
  engine.Frame();
  EXPECT_TRUE(Sounding(horn));
  engine::Input::PostGamepadButton(engine::GamepadButton::East, false);
  for (int frame = 0; frame < 40; ++frame) engine.Frame();
  // The wait above comes before time is frozen, so no older horn is left and a voice found below
  // would have to come from this press.
  engine::Time::SetTimeScale(0);  // paused: the bike is not ridden
  engine::Input::PostKeyDown(engine::KeyCode::H);
  engine.Frame();
  EXPECT_FALSE(Sounding(horn));
  engine::Time::SetTimeScale(1);
}

// The two speeds lie on either side of kThumpSpeed, so the first call must leave no voice at all,
// not merely a quiet one.
TEST_F(BikeSoundsTest, ACrashThumpsOnlyWhenHardEnough) {
  engine.Frame();
  sounds->Crashed(1.0f);
  EXPECT_FALSE(Sounding(crash)) << "a nudge";
  sounds->Crashed(10.0f);
  EXPECT_TRUE(Sounding(crash));
}

}  // namespace
