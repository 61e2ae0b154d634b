// The splash loaded without the start-up objects (a scene started on its own):
// no app-open manager to ask, so the bar takes the slow path and still ends.
#include <gtest/gtest.h>

#include "ads/AppOpenAdManager.h"
#include "loading/LoaderFixture.h"
#include "loading/loadingBarManager.h"

namespace {

using SplashAloneTest = loader_test::LoaderTest;

TEST_F(SplashAloneTest, WithoutAnAppOpenManagerTheSplashTakesTheSlowPathAndLoadsTheMenu) {
  engine.SetFrameSeconds(1.0 / 60);
  engine.scenes().Register("_MainMenu", [] { engine::GameObject::Create("MainMenuStandIn"); });
  engine.scenes().LoadScene("Splash");
  Frames(1);
  auto* bar = engine::FindObjectOfType<loadingBarManager>();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->OpenAdManager);
  Frames(3 * 60 + 5);
  EXPECT_EQ(bar->multiplaxer, 5);
  EXPECT_EQ(log->CountExactly("AdopenNotAvilabeonFirstattempt"), 1);
  EXPECT_EQ(log->CountContaining("no app-open ad manager"), 1);
  FramesUntil("_MainMenu", 12 * 60);
  EXPECT_EQ(Scene(), "_MainMenu");
  EXPECT_NEAR(engine.time().time, 11.0, 0.1);
}

}  // namespace
