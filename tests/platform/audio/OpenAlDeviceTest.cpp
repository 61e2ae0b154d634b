// The desktop device, heard through an OpenAL loopback device: it mixes only
// when asked, so these tests hear exactly what would reach the speakers.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/audio/OpenAlDevice.h"

using namespace engine;
using State = AudioVoice::State;

namespace {

constexpr int kRate = 22050;

std::shared_ptr<const AudioClip> Tone(double seconds, double hz = 440) {
  PcmData pcm;
  pcm.frequency = kRate;
  const auto frames = static_cast<size_t>(seconds * kRate);
  for (size_t i = 0; i < frames; ++i)
    pcm.samples.push_back(static_cast<int16_t>(16000 * std::sin(2 * std::numbers::pi * hz * i / kRate)));
  return std::make_shared<AudioClip>("tone", std::move(pcm));
}

struct Heard {
  int left = 0;
  int right = 0;
  int loudest() const { return std::max(left, right); }
};

class OpenAlDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A loopback device needs no sound system; without this, OpenAL's first
    // call also starts the system's sound server client and its threads.
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    std::string why;
    device = OpenAlDevice::OpenLoopback(kRate, why);
    if (!device) GTEST_SKIP() << why;
  }
  // The loudest sample of each channel over the next `seconds`.
  Heard Listen(double seconds) {
    std::vector<int16_t> frames(static_cast<size_t>(seconds * kRate) * 2);
    device->RenderSamples(frames);
    Heard heard;
    for (size_t i = 0; i + 1 < frames.size(); i += 2) {
      heard.left = std::max(heard.left, std::abs(static_cast<int>(frames[i])));
      heard.right = std::max(heard.right, std::abs(static_cast<int>(frames[i + 1])));
    }
    return heard;
  }
  std::unique_ptr<AudioVoice> Playing(double seconds, bool loop = false) {
    auto voice = device->CreateVoice();
    voice->Start(Tone(seconds), loop);
    return voice;
  }
  std::unique_ptr<OpenAlDevice> device;
};

TEST_F(OpenAlDeviceTest, PlaysAtItsGainAndFallsSilentWhenPausedOrHeld) {
  auto voice = Playing(2.0, true);
  const int full = Listen(0.1).loudest();
  ASSERT_GT(full, 2000) << "a flat voice at full gain is heard";
  voice->SetGain(0.5f);
  Listen(0.05);  // let the gain settle
  EXPECT_NEAR(Listen(0.1).loudest(), full / 2, full / 10);
  voice->SetGain(1);
  voice->Pause();
  EXPECT_EQ(voice->state(), State::Paused);
  Listen(0.02);  // the mixer ramps down rather than click
  EXPECT_LT(Listen(0.1).loudest(), 50);
  voice->Resume();
  device->SetPaused(true);
  EXPECT_EQ(voice->state(), State::Playing) << "held voices count as playing";
  Listen(0.02);
  EXPECT_LT(Listen(0.1).loudest(), 50);
  device->SetPaused(false);
  EXPECT_GT(Listen(0.1).loudest(), full / 2);
}

TEST_F(OpenAlDeviceTest, AOneShotEndsAfterItsLengthAndALoopDoesNot) {
  auto shot = Playing(0.2);
  auto loop = Playing(0.2, true);
  Listen(0.1);
  EXPECT_EQ(shot->state(), State::Playing);
  Listen(0.2);
  EXPECT_EQ(shot->state(), State::Stopped);
  EXPECT_EQ(loop->state(), State::Playing);
  EXPECT_GT(Listen(0.1).loudest(), 2000);
}

// Engine axes: +x right, +z forward. A source to the listener's right is
// louder on the right speaker, wherever the listener faces.
TEST_F(OpenAlDeviceTest, PlacedVoicesComeFromTheirSideOfTheListener) {
  struct Case {
    const char* name;
    Vector3 source;
    Vector3 facing;
    bool rightLouder;
  };
  const Case cases[] = {
      {"to the right", {3, 0, 0}, {0, 0, 1}, true},
      {"to the left", {-3, 0, 0}, {0, 0, 1}, false},
      {"to the right, listener turned round", {3, 0, 0}, {0, 0, -1}, false},
      {"ahead, listener facing -x", {0, 0, 3}, {-1, 0, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    device->SetListener(ListenerPose{{0, 0, 0}, c.facing, {0, 1, 0}});
    auto voice = Playing(1.0, true);
    voice->SetPlacement(1, c.source);
    Listen(0.05);
    const Heard heard = Listen(0.1);
    const int nearEar = c.rightLouder ? heard.right : heard.left;
    const int farEar = c.rightLouder ? heard.left : heard.right;
    EXPECT_GT(nearEar, farEar * 2) << heard.left << " / " << heard.right;
  }
}

TEST_F(OpenAlDeviceTest, FlatVoicesIgnoreWhereTheyAre) {
  device->SetListener(ListenerPose{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}});
  auto voice = Playing(1.0, true);
  voice->SetPlacement(0, {50, 0, 0});
  Listen(0.05);
  const Heard heard = Listen(0.1);
  EXPECT_NEAR(heard.left, heard.right, heard.loudest() / 10);
  EXPECT_GT(heard.loudest(), 2000);
}

TEST_F(OpenAlDeviceTest, EmptyClipsAndAGoneDeviceAreHarmless) {
  auto empty = device->CreateVoice();
  empty->Start(std::make_shared<AudioClip>("nothing", PcmData{}), true);
  EXPECT_EQ(empty->state(), State::Stopped);
  auto voice = Playing(1.0, true);
  device.reset();
  EXPECT_EQ(voice->state(), State::Stopped);
  voice->Start(Tone(0.5), false);
  voice->SetGain(0.3f);
  EXPECT_EQ(voice->state(), State::Stopped);
}

}  // namespace
