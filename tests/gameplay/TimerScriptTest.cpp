// The level countdown: what it shows, and that it fails the level once per
// expiry, frozen or not.
#include <gtest/gtest.h>

#include "GamePlayScriptFixture.h"

namespace gameplay_test {
namespace {

// Career play: a countdown that nothing stops at set-up. Each failure of the
// level costs 200 XP, so the XP balance counts the failures.
class TimerTest : public GamePlayLevelTest {
 protected:
  void SetUp() override {
    // Stored before the level is built, so play starts from a known balance.
    engine::PlayerPrefs::SetInt("Total_XP", 1000);
    Build(kCareerMenu);
    Frames(1);
  }
  // Whole-number division: a balance of 600 means two failures. It holds only while nothing else
  // changes the XP.
  int Failures() const { return (1000 - Xp()) / 200; }
  const std::string& Shown() const { return timer->timeText->text; }
};

TEST_F(TimerTest, ShowsTheWholeSecondsLeftWithTheFractionDropped) {
  struct Case {
    float start;
    const char* shown;  // after one frame of 1/60 s
  };
  const float frame = 1.0f / 60;
  // One frame is taken off before the text is read, so 100 shows 99. The fraction is cut toward
  // zero, not down: -0.5 shows 0, and -1.5 less a frame shows -1. Adding a frame to the start
  // cancels the one that passes.
  const Case cases[] = {{100, "99"},          {99.7f + frame, "99"}, {10.0f, "9"}, {0.5f, "0"},
                        {-0.5f + frame, "0"}, {-0.9f, "0"},          {-1.5f, "-1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    timer->StartTimer(c.start);
    Frames(1);
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(TimerTest, FailsTheLevelOnceWhenTimeRunsOut) {
  timer->StartTimer(100);
  // Leaves about 0.1 s on the clock; the 0.2 s that follow carry it past zero.
  Seconds(99.9);
  EXPECT_EQ(Failures(), 0);
  EXPECT_TRUE(timerPanel->activeSelf());
  Seconds(0.2);
  EXPECT_EQ(Failures(), 1);
  EXPECT_TRUE(timer->stop);
  EXPECT_TRUE(timer->once);
  EXPECT_FALSE(timerPanel->activeSelf()) << "expiry hides the panel";
  Seconds(5);
  EXPECT_EQ(Failures(), 1);
}

TEST_F(TimerTest, StoppingClearsTheExpirySoAFrozenSpentCountdownFailsAgain) {
  timer->StartTimer(0.1f);
  Seconds(0.5);
  ASSERT_EQ(Failures(), 1);
  const float frozenAt = timer->timeVal;

  // Freezing keeps the spent time but clears the mark that the expiry was handled, so the next
  // frame fails the level a second time. That sets the mark again, and the two seconds after it
  // add nothing.
  timer->StopTimer(true);
  Frames(1);
  EXPECT_EQ(Failures(), 2) << "frozen, but already at 0 or less";
  EXPECT_FLOAT_EQ(timer->timeVal, frozenAt) << "a frozen countdown does not run";
  Seconds(2);
  EXPECT_EQ(Failures(), 2);
}

TEST_F(TimerTest, ResumingASpentCountdownFailsAgainInTheNextFrame) {
  timer->StartTimer(0.1f);
  Seconds(0.5);
  ASSERT_EQ(Failures(), 1);
  // Resuming gives no new time: the panel comes back, and the next frame finds the countdown still
  // spent and hides it again.
  level->ResumeTimer();
  EXPECT_TRUE(timerPanel->activeSelf());
  Frames(1);
  EXPECT_EQ(Failures(), 2);
  EXPECT_FALSE(timerPanel->activeSelf());
}

TEST_F(TimerTest, ANewStartLeavesTheExpiredState) {
  timer->StartTimer(0.1f);
  Seconds(0.5);
  ASSERT_EQ(Failures(), 1);
  level->StartTimer(30);
  // 30 less 1.25 leaves 28.75, shown as 28.
  Seconds(1.25);
  EXPECT_EQ(Failures(), 1);
  EXPECT_EQ(Shown(), "28");
  EXPECT_TRUE(timerPanel->activeSelf());
}

TEST_F(TimerTest, StopWithTheTimerShownLeavesThePanelAsItWas) {
  struct Case {
    bool panelShown;
    bool showTimer;
    bool shownAfter;
  };
  // Passing true never brings back a hidden panel; passing false hides it either way.
  const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "panel " << c.panelShown << ", StopTimer(" << c.showTimer << ")");
    timer->StartTimer(50);
    timerPanel->SetActive(c.panelShown);
    level->StopTimer(c.showTimer);
    EXPECT_TRUE(timer->stop);
    EXPECT_EQ(timerPanel->activeSelf(), c.shownAfter);
    const float frozenAt = timer->timeVal;
    Seconds(1);
    EXPECT_FLOAT_EQ(timer->timeVal, frozenAt);
  }
  EXPECT_EQ(Failures(), 0);
}

TEST_F(TimerTest, TheControllerLogsItsTimerCallsAndForwardsThem) {
  log->Clear();
  level->StartTimer(40);
  EXPECT_EQ(log->CountExactly("In Start Timer"), 1);
  EXPECT_FLOAT_EQ(timer->timeVal, 40);
  EXPECT_FALSE(timer->stop);
  level->StopTimer(true);
  Seconds(1);
  level->ResumeTimer();
  EXPECT_EQ(log->CountExactly("In Resume Timer"), 1);
  EXPECT_FALSE(timer->stop);
  EXPECT_FLOAT_EQ(timer->timeVal, 40) << "resumes from where it stood";
  // 40 less 1.5 leaves 38.5, shown as 38. Had the frozen second counted, it would be 37.5 and show
  // 37.
  Seconds(1.5);
  EXPECT_EQ(Shown(), "38");
}

}  // namespace
}  // namespace gameplay_test
