#include <gtest/gtest.h>

#include <cmath>

#include "SplashFixture.h"
#include "ads/AdmobAdsManager.h"
#include "ads/AppOpenAdManager.h"
#include "ads/LoadingAds.h"
#include "loading/bars/LoadingProgress.h"
#include "platform/ads/AdNetwork.h"

namespace {

using engine::ads::AdNetwork;
using splash_test::SplashRun;

constexpr const char* kShown = "AdopenAvailabe";
constexpr const char* kNotReady = "AdopenNotAvilabeonFirstattempt";

class SplashTimelineTest : public ::testing::TestWithParam<double> {
 protected:
  double Step() const { return 1.0 / GetParam(); }
};

// The bar runs at 20 per second for the first 3 s, whatever the frame rate.
TEST_P(SplashTimelineTest, TheBarIsAtSixtyAfterThreeSeconds) {
  SplashRun run(GetParam(), false);
  run.RunUntil(3.0);
  ASSERT_EQ(run.Scene(), "Splash");
  const auto& last = run.frames.back();
  EXPECT_NEAR(last.value, 60, 20 * Step() + 1e-3);
  EXPECT_EQ(last.text, std::to_string(static_cast<int>(last.value)) + "%");
  EXPECT_NEAR(last.fill, last.value / 100, 1e-6);
  EXPECT_EQ(run.Lines(kNotReady), 0) << "no check before 3 s";
}

TEST_P(SplashTimelineTest, AReadyAdShowsAtTheFirstCheckAndTheBarRunsOutAtSixtyFive) {
  SplashRun run(GetParam(), true);
  run.RunUntil(3.0 + 2 * Step());
  EXPECT_EQ(run.Lines(kShown), 1);
  EXPECT_EQ(run.Lines(kNotReady), 0);
  EXPECT_EQ(run.Bar()->multiplaxer, 65);
  run.game.engine().Frame();
  EXPECT_EQ(engine::ads::AdSimulation::Instance().Showing(), "app-open");

  const double menuAt = run.RunToMenu();
  EXPECT_NEAR(menuAt, 3.0 + 40.0 / 65.0, 3 * Step()) << "about 0.6 s after the check";
  EXPECT_EQ(run.Lines(kShown), 1) << "no further check once the ad showed";
  EXPECT_EQ(engine::ads::AdSimulation::Instance().Shows(AdNetwork::Primary, "app-open"), 1);
}

// While the app-open ad is up the app is in the background: the bar stands
// still until the player closes it, then runs on from where it stood.
TEST_P(SplashTimelineTest, TheBarStandsStillUnderTheAppOpenAdAndRunsOnOnceItCloses) {
  SplashRun run(GetParam(), true);
  run.RunUntil(3.0 + 2 * Step());
  run.game.engine().Frame();
  ASSERT_EQ(engine::ads::AdSimulation::Instance().Showing(), "app-open");
  ASSERT_TRUE(engine::Application::isPaused());
  const float standing = run.Bar()->loadingProgress;
  for (int i = 0; i < 10 * GetParam(); ++i) run.game.engine().Frame();
  EXPECT_EQ(run.Scene(), "Splash");
  EXPECT_EQ(run.Bar()->loadingProgress, standing);
  const double menuAt = run.RunToMenu();
  EXPECT_EQ(run.Scene(), "_MainMenu");
  // The first frame back is clamped to a third of a second, at 65 per second.
  EXPECT_NEAR(menuAt, 3.0 + 40.0 / 65.0, engine::TimeState::kMaxDelta + 3 * Step());
}

TEST_P(SplashTimelineTest, WithoutAnAdItChecksEveryThreeSecondsAndLeavesJustAfterEleven) {
  SplashRun run(GetParam(), false);
  std::vector<std::pair<double, float>> checks;  // time and bar value of each check
  int seen = 0;
  while (run.Scene() == "Splash" && run.Time() < 20) {
    run.game.engine().Frame();
    if (run.Bar() && run.Lines(kNotReady) > seen) {
      seen = run.Lines(kNotReady);
      checks.emplace_back(run.Time(), run.Bar()->loadingProgress);
    }
  }
  ASSERT_EQ(checks.size(), 3u) << "checks at 3, 6 and 9 s; the one at 12 s never runs";
  const float ideal[] = {60, 75, 90};
  for (size_t i = 0; i < checks.size(); ++i) {
    EXPECT_NEAR(checks[i].first, 3.0 * (i + 1), 2 * Step()) << "check " << i + 1;
    EXPECT_NEAR(checks[i].second, ideal[i], 20 * Step() + 1e-3) << "check " << i + 1;
  }
  EXPECT_EQ(run.Scene(), "_MainMenu");
  EXPECT_NEAR(run.Time(), 11.0, 4 * Step());
  EXPECT_EQ(run.Lines(kShown), 0);
  // Start-up asks once, and every check asks again.
  EXPECT_EQ(engine::ads::AdSimulation::Instance().Loads(AdNetwork::Primary, "app-open"), 4);
  EXPECT_EQ(run.Lines("AppOpenAd  ad == null"), 0) << "nothing is shown without an ad";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SplashTimelineTest, ::testing::Values(30.0, 60.0, 144.0),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "fps"; });

// Quarter-second frames make every bar value exact.
TEST(SplashBarEdgesTest, AFrameThatJumpsPastOneHundredLoadsTheMenuWithoutShowingIt) {
  SplashRun run(4, true);
  run.RunToMenu();
  ASSERT_EQ(run.Scene(), "_MainMenu");
  EXPECT_FALSE(run.Shown("100%"));
  // 65 at the check, then 81.25 and 97.5 at 65 per second; 113.75 ends it
  // with the bar left as it was.
  EXPECT_FLOAT_EQ(run.frames.back().value, 113.75f);
  EXPECT_EQ(run.frames.back().text, "97%");
  EXPECT_FLOAT_EQ(run.frames.back().fill, 0.975f);
}

TEST(SplashBarEdgesTest, ExactlyOneHundredIsShownFullAndTheLoadFollowsOnTheNextFrame) {
  SplashRun run(4, false);
  while (run.Scene() == "Splash" && run.frames.back().value < 100) {
    run.game.engine().Frame();
    run.frames.push_back(
        {run.Time(), run.Bar()->loadingProgress, run.Bar()->ShowLoadingAmount->text, run.Bar()->slider->fillAmount()});
  }
  ASSERT_FLOAT_EQ(run.frames.back().value, 100.0f);
  EXPECT_EQ(run.frames.back().text, "100%");
  EXPECT_FLOAT_EQ(run.frames.back().fill, 1.0f);
  run.game.engine().Frame();  // 101.25: the load is asked for
  EXPECT_EQ(run.Scene(), "Splash");
  run.game.engine().Frame();
  EXPECT_EQ(run.Scene(), "_MainMenu");
}

TEST(SplashBarEdgesTest, AnAdThatArrivesBetweenChecksIsNoticedAtTheNextCheck) {
  SplashRun run(60, false);
  run.RunUntil(2.9);
  // The start-up request found nothing; the first check's own request fills.
  engine::ads::AdSimulation::Instance().SetFill(AdNetwork::Primary, "app-open", true);
  run.RunUntil(3.1);
  ASSERT_EQ(run.Lines(kNotReady), 1);
  run.RunUntil(4.0);
  ASSERT_TRUE(AppOpenAdManager::Instance()->IsAdAvailable());
  run.RunUntil(5.9);
  EXPECT_EQ(run.Lines(kShown), 0);
  EXPECT_EQ(run.Bar()->multiplaxer, 5);
  run.RunUntil(6.1);
  EXPECT_EQ(run.Lines(kShown), 1);
  EXPECT_EQ(run.Bar()->multiplaxer, 65);
  // About 75 at the check, then 25 more at 65 per second.
  EXPECT_NEAR(run.RunToMenu(), 6.0 + 25.0 / 65.0, 0.1);
}

// The start-up objects come from the boot, once; the splash and the menu add none.
TEST(SplashBarEdgesTest, ThePersistentObjectsExistOnceThroughTheSplashAndAfterIt) {
  SplashRun run(60, true);
  auto count = [] {
    int managers = 0, appOpen = 0;
    for (auto* component : engine::Engine::Current().LiveComponents()) {
      managers += dynamic_cast<AdmobAdsManager*>(component) != nullptr;
      appOpen += dynamic_cast<AppOpenAdManager*>(component) != nullptr;
    }
    return std::pair{managers, appOpen};
  };
  EXPECT_EQ(count(), std::pair(1, 1));
  EXPECT_EQ(run.Bar()->OpenAdManager.get(), AppOpenAdManager::Instance());
  engine::GameObject* overlay = AdmobAdsManager::Instance->Loading.get();
  ASSERT_NE(overlay, nullptr) << "the splash gives the ads manager its loading overlay";
  EXPECT_FALSE(overlay->activeSelf());
  run.RunToMenu();
  ASSERT_EQ(run.Scene(), "_MainMenu");
  EXPECT_EQ(count(), std::pair(1, 1));
  EXPECT_EQ(AdmobAdsManager::Instance->Loading.get(), overlay) << "kept with the manager";
  run.game.engine().scenes().LoadScene("Splash");
  run.game.engine().Frame();
  EXPECT_EQ(AdmobAdsManager::Instance->Loading.get(), overlay) << "a second splash adds no second overlay";
  int overlays = 0;
  for (auto* component : engine::Engine::Current().LiveComponents())
    overlays += dynamic_cast<LoadingAds*>(component) != nullptr;
  EXPECT_EQ(overlays, 1);
}

// The overlay built inside the splash build wakes when an interstitial show
// hands over to it, and its bar runs at the trigger's rate.
TEST(SplashBarEdgesTest, TheOverlayBuiltWithTheSplashRunsWhenShown) {
  SplashRun run(60, true);
  engine::GameObject* overlay = AdmobAdsManager::Instance->Loading.get();
  ASSERT_NE(overlay, nullptr);
  auto* ads = overlay->GetComponent<LoadingAds>();
  auto* bar = overlay->GetComponent<LoadingProgress>();
  ASSERT_NE(ads, nullptr);
  ASSERT_NE(bar, nullptr);
  ads->isAdLoaded = true;
  overlay->SetActive(true);
  EXPECT_EQ(bar->multiplaxer, 65);
  run.game.engine().Frame();
  EXPECT_NEAR(bar->loadingProgress, 65.0 / 60, 1e-3);
}

}  // namespace
