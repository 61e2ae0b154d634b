// The window's frame cap on a hand-driven clock: when it sleeps, until when,
// and what rate it picks from the setting, the display and vsync.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Settings.h"
#include "platform/render/FramePacer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

// A clock that moves only when told to; a sleep moves it to the wake-up
// time plus the oversleep a real scheduler adds.
struct HandClock {
  Clock::time_point now{};
  Clock::duration oversleep{};
  std::vector<Clock::time_point> sleptUntil;

  FramePacer::Timing Timing() {
    return {[this] { return now; },
            [this](Clock::time_point due) {
              sleptUntil.push_back(due);
              now = due + oversleep;
            }};
  }
};

TEST(FramePacerTest, SleepsUntilOneIntervalAfterThePreviousFrameBegan) {
  HandClock clock;
  FramePacer pacer(50, clock.Timing());  // 20 ms a frame
  pacer.Wait();
  EXPECT_TRUE(clock.sleptUntil.empty()) << "the first frame has nothing to wait for";
  const Clock::time_point firstBegan = clock.now;
  clock.now += 3ms;  // a cheap frame
  pacer.Wait();
  ASSERT_EQ(clock.sleptUntil.size(), 1u);
  EXPECT_EQ(clock.sleptUntil[0], firstBegan + 20ms);
  clock.now += 19ms;
  pacer.Wait();
  ASSERT_EQ(clock.sleptUntil.size(), 2u);
  EXPECT_EQ(clock.sleptUntil[1], firstBegan + 40ms);
}

TEST(FramePacerTest, OversleepingDoesNotSlowTheRateDown) {
  HandClock clock;
  clock.oversleep = 2ms;
  FramePacer pacer(50, clock.Timing());
  pacer.Wait();
  const Clock::time_point began = clock.now;
  for (int frame = 1; frame <= 10; ++frame) {
    clock.now += 5ms;
    pacer.Wait();
  }
  ASSERT_EQ(clock.sleptUntil.size(), 10u);
  EXPECT_EQ(clock.sleptUntil.back(), began + 200ms) << "each due time follows the last due time, not the wake-up";
}

TEST(FramePacerTest, ALateFrameIsNotFollowedByABurst) {
  HandClock clock;
  FramePacer pacer(50, clock.Timing());
  pacer.Wait();
  clock.now += 75ms;  // a frame that took almost four intervals
  pacer.Wait();
  EXPECT_TRUE(clock.sleptUntil.empty()) << "a late frame waits for nothing";
  const Clock::time_point lateEnd = clock.now;
  clock.now += 1ms;
  pacer.Wait();
  ASSERT_EQ(clock.sleptUntil.size(), 1u);
  EXPECT_EQ(clock.sleptUntil[0], lateEnd + 20ms) << "the next frame is due a whole interval after the late one";
}

TEST(FramePacerTest, WithoutACapItNeverWaits) {
  for (int fps : {0, -30}) {
    HandClock clock;
    FramePacer pacer(fps, clock.Timing());
    for (int frame = 0; frame < 5; ++frame) {
      clock.now += 1ms;
      pacer.Wait();
    }
    EXPECT_TRUE(clock.sleptUntil.empty()) << fps;
  }
}

TEST(FramePacerTest, TheIntervalIsOneSecondOverTheRate) {
  EXPECT_EQ(FramePacer(60, HandClock{}.Timing()).interval(),
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60)));
  EXPECT_EQ(FramePacer(1000, HandClock{}.Timing()).interval(), 1ms);
}

TEST(FramePacerTest, TheCapComesFromTheSettingTheDisplayAndVsync) {
  struct Case {
    int maxFps, refreshRate;
    bool vsync;
    int cap;
  };
  const Case cases[] = {
      {0, 0, false, kDefaultRefreshRate},  // a virtual display: no vsync, no refresh rate
      {0, 144, false, 144},                // the display's own refresh
      {0, 60, true, 0},                    // vsync paces the swap already
      {30, 60, true, 30},                  // a lower setting holds under vsync too
      {240, 0, false, 240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.maxFps << " fps, " << c.refreshRate << " Hz, vsync " << c.vsync);
    EXPECT_EQ(FrameCapFor(c.maxFps, c.refreshRate, c.vsync), c.cap);
  }
}

TEST(FramePacerTest, TheSettingFileSetsTheCapAndRefusesNonsense) {
  DeclareFrameCapSettings();
  Settings& settings = Settings::Instance();
  settings.ResetToDefaults();
  EXPECT_EQ(settings.Get<int>(kMaxFpsSetting), 0) << "the display's refresh unless set";
  EXPECT_EQ(settings.LoadText("[window]\nmax_fps = 30\n", "settings.toml"), SettingsLoad::Applied);
  EXPECT_EQ(settings.Get<int>(kMaxFpsSetting), 30);
  for (const char* text : {"[window]\nmax_fps = -1\n", "[window]\nmax_fps = 100000\n", "[window]\nmax_fps = \"x\"\n"}) {
    settings.LoadText(text, "settings.toml");
    EXPECT_EQ(settings.Get<int>(kMaxFpsSetting), 30) << text;
  }
  settings.ResetToDefaults();
}

}  // namespace
}  // namespace engine
