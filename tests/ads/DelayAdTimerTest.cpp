// Free ride's ad countdown: its text, that it counts only in free ride, and
// the ad-loading panel at zero.
#include <gtest/gtest.h>

#include "ads/AdsManagerFixture.h"
#include "ads/DelayAdTimer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "scenes/ClassWideState.h"
#include "state/GameConstants.h"

namespace ads_test {
namespace {

// The value of GameConstants::currentMode in which the countdown runs. The other modes tested
// below leave it standing.
constexpr int kFreeRide = 1;

class DelayAdTimerTest : public ::testing::Test {
 public:
  DelayAdTimerTest() {
    // Comes before the mode is set, so that no state from an earlier test remains and the reset
    // cannot undo the line below.
    scenes::ResetClassWideState();
    engine::Logger::Instance().AddSink(lines);
    GameConstants::currentMode = kFreeRide;
    panel = engine::GameObject::Create("AdLoadingPanel");
    auto* holder = engine::GameObject::Create("AdTimer");
    // The holder stays inactive until the panel and the text are assigned, so the timer has both
    // when activation starts its countdown.
    holder->SetActive(false);
    text = holder->AddComponent<engine::Text>();
    timer = holder->AddComponent<DelayAdTimer>();
    timer->AdloadingP = panel;
    timer->AdText = text;
    holder->SetActive(true);
  }
  ~DelayAdTimerTest() override {
    // This body runs before the members are destroyed, so the engine still exists while the sink
    // is removed and the state reset.
    engine::Logger::Instance().RemoveSink(lines);
    scenes::ResetClassWideState();
  }
  // One frame of a quarter second, which floats hold exactly.
  void QuarterFrame() { eng.Frame(0.25); }

  // Declared first, so it is built before the constructor creates any object and is destroyed
  // after the other members.
  engine::Engine eng;
  std::shared_ptr<LineSink> lines = std::make_shared<LineSink>();
  engine::GameObject* panel = nullptr;
  engine::Text* text = nullptr;
  DelayAdTimer* timer = nullptr;
};

TEST_F(DelayAdTimerTest, CreationHidesThePanelAndActivationStartsTheCountdown) {
  EXPECT_EQ(DelayAdTimer::Instance.get(), timer);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(timer->stop);
  EXPECT_FALSE(timer->once);
  EXPECT_FLOAT_EQ(timer->timeVal, 120);
  QuarterFrame();
  EXPECT_FLOAT_EQ(timer->timeVal, 119.75f);
  // 119.75 s is one whole minute and 59.75 s, which rounds to 60. The seconds do not carry into
  // the minutes.
  EXPECT_EQ(text->text, "01:60");
}

TEST_F(DelayAdTimerTest, TextShowsWholeMinutesAndRoundedSeconds) {
  struct Case {
    float leftAfterFrame;
    const char* shown;
  };
  // Halves go to the even second: 30.5 gives 30 and 31.5 gives 32. Floats hold both exactly, so
  // they are true ties.
  const Case cases[] = {
      {65.2f, "01:05"},  {59.6f, "00:60"},   {30.5f, "00:30"}, {31.5f, "00:32"},
      {125.0f, "02:05"}, {600.25f, "10:00"}, {0.25f, "00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // The frame takes off 0.25 s before the text is checked, so that much is added first.
    timer->StartTimer(c.leftAfterFrame + 0.25f);
    QuarterFrame();
    EXPECT_EQ(text->text, c.shown);
    EXPECT_EQ(timer->_min + ":" + timer->_sec, c.shown);
  }
}

TEST_F(DelayAdTimerTest, NothingCountsOrShowsOutsideFreeRide) {
  for (int mode : {0, 2, 3, 4}) {
    SCOPED_TRACE(mode);
    GameConstants::currentMode = mode;
    text->text = "unchanged";
    timer->StartTimer(0.5f);
    // Eight frames make 2 s, four times what the 0.5 s countdown would need to reach zero.
    for (int i = 0; i < 8; ++i) QuarterFrame();
    EXPECT_FLOAT_EQ(timer->timeVal, 0.5f);
    EXPECT_EQ(text->text, "unchanged");
    EXPECT_FALSE(panel->activeSelf());
  }
  EXPECT_EQ(lines->Engine("activeLoadingBar"), 0);
}

TEST_F(DelayAdTimerTest, ZeroShowsThePanelOnceAndFreezesTheCountdown) {
  timer->StartTimer(0.5f);
  QuarterFrame();
  EXPECT_FALSE(panel->activeSelf());
  QuarterFrame();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(timer->stop);
  EXPECT_TRUE(timer->once);
  EXPECT_EQ(lines->Engine("activeLoadingBar"), 1);
  // Hidden by hand, so that a second showing would be noticed. The time also stays at 0 and does
  // not go negative.
  panel->SetActive(false);
  for (int i = 0; i < 8; ++i) QuarterFrame();
  EXPECT_FLOAT_EQ(timer->timeVal, 0);
  EXPECT_FALSE(panel->activeSelf()) << "shown once per countdown";
  EXPECT_EQ(lines->Engine("activeLoadingBar"), 1);
}

TEST_F(DelayAdTimerTest, PauseFreezesTheCountdown) {
  timer->StartTimer(10);
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 8; ++i) QuarterFrame();
  // At normal scale the eight frames would take 2 s, so a loss of at most one frame shows that the
  // pause took hold.
  EXPECT_NEAR(timer->timeVal, 10, 0.25f + 1e-4f) << "at most the frame before the scale applied";
  const float frozen = timer->timeVal;
  QuarterFrame();
  EXPECT_FLOAT_EQ(timer->timeVal, frozen);
}

TEST_F(DelayAdTimerTest, StopHaltsAndReactivationResumesFromTheTimeLeft) {
  timer->StartTimer(10);
  QuarterFrame();
  timer->StopTimer();
  QuarterFrame();
  EXPECT_FLOAT_EQ(timer->timeVal, 9.75f);
  // Reactivation clears the stop but keeps the time left: 9.75 s goes to 9.5 s, not back to 120.
  timer->gameObject()->SetActive(false);
  timer->gameObject()->SetActive(true);
  QuarterFrame();
  EXPECT_FLOAT_EQ(timer->timeVal, 9.5f);
}

TEST_F(DelayAdTimerTest, StoppingASpentCountdownShowsThePanelAgain) {
  timer->StartTimer(0.25f);
  QuarterFrame();
  ASSERT_TRUE(timer->once);
  panel->SetActive(false);
  // At zero, StopTimer also rearms the panel: the next frame finds no time left and shows it
  // again, which logs the second line.
  timer->StopTimer();
  QuarterFrame();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(lines->Engine("activeLoadingBar"), 2);
}

}  // namespace
}  // namespace ads_test
