#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "ads/AdsManagerFixture.h"
#include "ads/AppOpenAdManager.h"
#include "analytics/firebasecall.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/analytics/ErrorReportingSdk.h"
#include "platform/engine/Application.h"

namespace {

using ads_test::AdsManagerTest;
using ads_test::Sim;
using engine::ads::AdNetwork;
using engine::ads::PlayerAction;
using namespace std::chrono_literals;

constexpr const char* kUnit = "app-open";
constexpr const char* kLeftBannerShown = "GR >> FirstBanner_Medium_Ecpm_Show";

// The ads manager and the app-open manager as the start-up objects make
// them, on a UTC clock the test moves.
class AppOpenAdManagerTest : public AdsManagerTest {
 protected:
  AppOpenAdManagerTest() {
    AppOpenAdManager::utcNow = [this] { return now; };
  }

  AppOpenAdManager* BootAppOpen() {
    Boot();
    appOpen = AppOpenAdManager::CreatePersistent();
    Frames(3);  // Start asks for an ad; with no latency it is held a frame later
    return appOpen;
  }
  void BackgroundAndBack() {
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
  }
  static int AppOpenLoads() { return Sim().Loads(AdNetwork::Primary, kUnit); }

  std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 24h * 20000;
  AppOpenAdManager* appOpen = nullptr;
};

TEST_F(AppOpenAdManagerTest, TheFirstResumeOfARunOnlyClearsTheFlag) {
  BootAppOpen();
  EXPECT_FALSE(AppOpenAdManager::isInterstialAdPresent);
  EXPECT_EQ(lines->Engine("paused:False"), 1);
  EXPECT_EQ(lines->Engine("AppOpenAd show on pause:"), 0);
  EXPECT_EQ(Sim().Showing(), "none");
  EXPECT_EQ(lines->Engine("End Request  "), 1);
  EXPECT_TRUE(appOpen->IsAdAvailable());
  EXPECT_EQ(AppOpenAdManager::Instance(), appOpen);
}

TEST_F(AppOpenAdManagerTest, AvailabilityEndsExactlyFourHoursAfterTheLoad) {
  BootAppOpen();
  ASSERT_EQ(appOpen->LoadTime(), now);
  now += 4h - 1ms;
  EXPECT_TRUE(appOpen->IsAdAvailable());
  now += 1ms;
  EXPECT_FALSE(appOpen->IsAdAvailable());
}

TEST_F(AppOpenAdManagerTest, ComingBackShowsTheHeldAdEvenWhenItIsOlderThanFourHours) {
  BootAppOpen();
  firebasecall::firebaseInitialized = true;
  now += 5h;
  BackgroundAndBack();
  EXPECT_EQ(lines->Engine("paused:True"), 1);
  EXPECT_EQ(lines->Engine("AppOpenAd show on pause:"), 1);
  EXPECT_EQ(lines->Engine("appOpen toggle:True"), 1);
  EXPECT_EQ(engine::AnalyticsSdk::CountEvents("Admob_AppOpen_Show"), 1);
  EXPECT_FALSE(appOpen->toggle);
  Frames(2);
  EXPECT_EQ(Sim().Showing(), kUnit);
  EXPECT_TRUE(AppOpenAdManager::isShowingAd);
  EXPECT_EQ(lines->Engine("AppOpenAd presented."), 1);
  EXPECT_EQ(lines->Engine("AppOpenAd recorded an impression."), 1);

  // On screen it keeps the app in the background; closing it brings the app
  // back while it still counts as showing (its dismissal waits for the first
  // frame back), so the return shows nothing more.
  EXPECT_EQ(lines->Engine("paused:True"), 2);
  Act(PlayerAction::Close);
  EXPECT_EQ(lines->Engine("AppOpenAd ISShowingAd"), 1);
  EXPECT_EQ(lines->Engine("AppOpenAd dismissed."), 0);
  Frames(1);
  EXPECT_EQ(lines->Engine("AppOpenAd dismissed."), 1);
  Seconds(1.1);
  EXPECT_TRUE(appOpen->toggle);  // allowed again 1 s of game time after the show
}

TEST_F(AppOpenAdManagerTest, ComingBackFromAnInterstitialShowsNoAppOpenAd) {
  BootAppOpen();
  manager->LoadInterstitialAd();
  Frames(3);
  ASSERT_TRUE(manager->IsInterstitialAdReady());
  manager->ShowInterstitialAd();
  Frames(2);
  ASSERT_EQ(Sim().Showing(), "interstitial");
  EXPECT_TRUE(AppOpenAdManager::isInterstialAdPresent);
  EXPECT_EQ(lines->Engine("paused:True"), 1);
  // Closing it is the app's return from the background: no app-open ad.
  Act(PlayerAction::Close);
  EXPECT_EQ(lines->Engine("paused:False"), 2);
  Frames(2);
  EXPECT_EQ(lines->Engine("AppOpenAd show on pause:"), 0);
  EXPECT_FALSE(AppOpenAdManager::isInterstialAdPresent);
  EXPECT_EQ(Sim().Showing(), "none");
  // The return after that one is an ordinary one again.
  BackgroundAndBack();
  Frames(2);
  EXPECT_EQ(Sim().Showing(), kUnit);
}

TEST_F(AppOpenAdManagerTest, ADismissedAdIsDestroyedAndReplacedAndTheBannersComeBack) {
  BootAppOpen();
  const int bannerShows = lines->Debug(kLeftBannerShown);
  appOpen->ShowAppOpenAd();
  EXPECT_TRUE(appOpen->isbannerhide);
  Frames(2);
  const auto shown = appOpen->HeldAd();
  Act(PlayerAction::Close);
  Frames(2);
  EXPECT_EQ(lines->Engine("AppOpenAd dismissed."), 1);
  EXPECT_FALSE(AppOpenAdManager::isShowingAd);
  EXPECT_FALSE(appOpen->isbannerhide);
  EXPECT_EQ(lines->Debug(kLeftBannerShown), bannerShows + 1);
  // Start-up, the impression and the dismissal each asked for one.
  EXPECT_EQ(AppOpenLoads(), 3);
  Frames(2);
  EXPECT_NE(appOpen->HeldAd(), nullptr);
  EXPECT_NE(appOpen->HeldAd(), shown);
}

// A request refused by the toggle still adds its handler set: the ad then
// reports every event twice, which asks for two more loads, while the
// banners come back only once (the second dismissal finds them not hidden).
TEST_F(AppOpenAdManagerTest, ARefusedShowLeavesAnExtraHandlerSetBehind) {
  BootAppOpen();
  const int bannerShows = lines->Debug(kLeftBannerShown);
  appOpen->ShowAppOpenAd();
  appOpen->ShowAppOpenAd();
  EXPECT_EQ(lines->Engine("appOpen toggle:False"), 1);
  EXPECT_EQ(Sim().Shows(AdNetwork::Primary, kUnit), 1);
  Frames(2);
  Act(PlayerAction::Close);
  Frames(2);
  EXPECT_EQ(lines->Engine("AppOpenAd dismissed."), 2);
  EXPECT_EQ(lines->Engine("AppOpenAd recorded an impression."), 2);
  EXPECT_EQ(AppOpenLoads(), 5);
  EXPECT_EQ(lines->Debug(kLeftBannerShown), bannerShows + 1);
}

TEST_F(AppOpenAdManagerTest, AFailedPresentationDropsTheAdAndTheNextRequestLoads) {
  BootAppOpen();
  appOpen->ShowAppOpenAd();
  Act(PlayerAction::Fail);
  Frames(2);
  EXPECT_EQ(lines->Engine("AppOpenAd OnAdFailedToPresentFullScreenContent."), 1);
  EXPECT_FALSE(AppOpenAdManager::isShowingAd);
  EXPECT_EQ(appOpen->HeldAd(), nullptr);
  EXPECT_EQ(AppOpenLoads(), 1);
  Seconds(1.1);
  appOpen->ShowAppOpenAd();
  EXPECT_EQ(lines->Engine("AppOpenAd  ad == null"), 1);
  EXPECT_EQ(AppOpenLoads(), 2);
}

TEST_F(AppOpenAdManagerTest, ALoadFailureIsOnlyLogged) {
  Sim().SetFill(AdNetwork::Primary, kUnit, false);
  BootAppOpen();
  EXPECT_EQ(lines->EngineContaining("Admob_AppOpen Failed to load the ad. (reason: "), 1);
  EXPECT_EQ(lines->EngineContaining(" All price)"), 1);
  EXPECT_EQ(appOpen->HeldAd(), nullptr);
  Frames(60);
  EXPECT_EQ(AppOpenLoads(), 1);
}

TEST_F(AppOpenAdManagerTest, ARequestThatRaisesIsReportedToTheSecondService) {
  AppOpenAdManager::loadAppOpenAd = [](const std::string&, engine::ScreenOrientation, const engine::ads::AdRequest&,
                                       engine::ads::AppOpenAd::LoadCallback) {
    throw std::runtime_error("unit id is not set");
  };
  BootAppOpen();
  const auto errors = engine::ErrorReportingSdk::CapturedErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].severity, engine::ErrorSeverity::Error);
  EXPECT_EQ(errors[0].message, "AppOpenAdManager-LoadAd-LoadedsIssue unit id is not set");
}

TEST_F(AppOpenAdManagerTest, RemovedAdsDoNotStopTheAppOpenAd) {
  RemoveAds();
  BootAppOpen();
  appOpen->ShowAppOpenAd();
  Frames(2);
  EXPECT_EQ(Sim().Showing(), kUnit);
}

TEST_F(AppOpenAdManagerTest, APaidEventSendsTheImpressionWithAnIntegerValue) {
  BootAppOpen();
  appOpen->ShowAppOpenAd();
  Frames(2);
  ASSERT_EQ(Sim().ReportPaid(4200), "");
  Frames(1);
  const auto event = engine::AnalyticsSdk::LatestEvent("ad_impression");
  ASSERT_TRUE(event);
  const std::vector<std::string> order{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"};
  ASSERT_EQ(event->parameters.size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(event->parameters[i].name, order[i]);
  EXPECT_EQ(std::get<std::string>(event->Find("ad_unit_name")->value), kUnit);
  EXPECT_EQ(std::get<std::string>(event->Find("ad_format")->value), "AppOpen");
  EXPECT_EQ(std::get<int64_t>(event->Find("value")->value), 4200);
  EXPECT_EQ(std::get<std::string>(event->Find("currency")->value), "USD");
}

}  // namespace
