/*
 * Checks the loading bar inside a menu panel, which fills at a set rate while the panel is shown
 * and hides it once past 100. Showing the panel restarts the bar, and hiding it calls the
 * callbacks waiting in a static list, which is then emptied. That list is shared by the whole
 * class, so the fixture resets class-wide state before and after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "loading/bars/LoadingProgress.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ClassWideState.h"

namespace {

// The in-menu loading panel: a hidden object with its bar, text and
// LoadingProgress, on 1/64 s frames so every bar value is exact.
class LoadingProgressTest : public ::testing::Test {
 protected:
  LoadingProgressTest() {
    scenes::ResetClassWideState();
    engine.SetFrameSeconds(1.0 / 64);
    panel = engine::GameObject::Create("LoadingPanel");
    // Hidden before the component is added, so the bar does not run until its image and text are
    // set and the test has chosen a rate.
    panel->SetActive(false);
    bar = panel->AddComponent<LoadingProgress>();
    bar->slider = panel->AddComponent<engine::Image>();
    bar->ShowLoadingAmount = engine::GameObject::Create("Amount", panel)->AddComponent<engine::Text>();
  }
  ~LoadingProgressTest() override { scenes::ResetClassWideState(); }

  // Shows the panel and runs until it hides itself; returns the seconds it ran.
  double RunToEnd(double limit = 200) {
    panel->SetActive(true);
    const double start = engine.time().time;
    while (panel->activeSelf() && engine.time().time - start < limit) engine.Frame();
    // If the panel never hides, this returns about the limit of 200 s, beyond the upper bound of
    // the slowest case.
    return engine.time().time - start;
  }

  engine::Engine engine;
  engine::GameObject* panel = nullptr;
  LoadingProgress* bar = nullptr;
};

TEST_F(LoadingProgressTest, TheRateSetsHowLongTheBarTakes) {
  struct Case {
    int rate;
    double seconds;
  };
  // The bar takes 100 / rate seconds and must then pass 100, which costs a further frame. At rate
  // 20 that is 320 frames for 5 s plus one, inside the two frames of slack.
  for (const Case& c : {Case{65, 100.0 / 65}, Case{20, 5}, Case{1, 100}}) {
    bar->multiplaxer = c.rate;
    const double ran = RunToEnd();
    EXPECT_GT(ran, c.seconds - 1e-9) << "rate " << c.rate;
    EXPECT_LE(ran, c.seconds + 2.0 / 64) << "rate " << c.rate;
  }
}

TEST_F(LoadingProgressTest, PassingOneHundredHidesThePanelAndCallsEachCallbackOnceWithTrue) {
  std::vector<std::string> calls;
  LoadingProgress::LoadGamePlay.push_back([&](bool value) { calls.push_back(value ? "first:true" : "first:false"); });
  LoadingProgress::LoadGamePlay.push_back([&](bool value) { calls.push_back(value ? "second:true" : "second:false"); });
  bar->multiplaxer = 20;
  panel->SetActive(true);
  // 20 / 64 is 0.3125 a frame, exact in binary, so 320 frames add up to 100 with no rounding
  // error.
  for (int frame = 0; frame < 320; ++frame) engine.Frame();
  // Exactly 100: shown in full, not finished yet.
  EXPECT_FLOAT_EQ(bar->loadingProgress, 100.0f);
  EXPECT_EQ(bar->ShowLoadingAmount->text, "100%");
  EXPECT_FLOAT_EQ(bar->slider->fillAmount(), 1.0f);
  EXPECT_TRUE(calls.empty());
  // This step takes the bar to 100.3125, and only a value above 100 finishes it.
  engine.Frame();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"first:true", "second:true"}));
  EXPECT_TRUE(LoadingProgress::LoadGamePlay.empty());
  // A hidden panel and an emptied list must not produce a second round of calls.
  engine.Frame();
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(LoadingProgressTest, ShowingThePanelAgainRestartsTheBarButKeepsTheRate) {
  bar->multiplaxer = 65;
  RunToEnd();
  engine::Time::SetTimeScale(0.00001);  // a paused game behind the panel
  engine.Frame();
  panel->SetActive(true);
  // No frame has run since the panel was shown, so the reset happens on activation and an old full
  // bar is never drawn.
  EXPECT_FLOAT_EQ(bar->loadingProgress, 0.0f);
  EXPECT_EQ(bar->ShowLoadingAmount->text, "0%");
  EXPECT_FLOAT_EQ(bar->slider->fillAmount(), 0.0f);
  EXPECT_EQ(bar->multiplaxer, 65);
  engine.Frame();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // 65 / 64 is about 1.016, shown as 1%. Had the tiny time scale stayed in force, the bar would
  // hardly have moved.
  EXPECT_NEAR(bar->loadingProgress, 65.0 / 64, 1e-4) << "the bar runs at full speed again";
  EXPECT_EQ(bar->ShowLoadingAmount->text, "1%");
}

TEST_F(LoadingProgressTest, WithNoCallbacksThePanelJustHides) {
  bar->multiplaxer = 65;
  RunToEnd();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(LoadingProgress::LoadGamePlay.empty());
}

}  // namespace
