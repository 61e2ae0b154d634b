// The primary SDK reports from a thread of its own. Its handlers change
// nothing there: the bodies wait for the main-thread executor. Only the paid
// handlers act at once, sending "ad_impression" from the reporting thread.
#include <thread>

#include "ads/AdsManagerFixture.h"
#include "platform/ads/MainThreadExecutor.h"

namespace ads_test {
namespace {

template <typename Fn>
void OnForeignThread(Fn fn) {
  std::thread thread(fn);
  thread.join();
}

TEST_F(AdsManagerTest, HandlerBodiesWaitForTheMainThread) {
  Boot();
  manager->CheckInterstitialAdReady();  // binds the interstitial's handlers
  ASSERT_EQ(Handler::iAdStatus, AdsLoadingStatus::Loading);
  OnForeignThread(
      [this] { manager->Interstitial_High_Ecpm->onAdFailedToLoad.Invoke(engine::ads::AdError(3, "No fill.")); });
  EXPECT_EQ(Handler::iAdStatus, AdsLoadingStatus::Loading);
  EXPECT_TRUE(AdmobAdsManager::Interstitial_HighEcpm);
  EXPECT_EQ(engine::ads::MainThreadExecutor::PendingCount(), 1u);
  engine::ads::MainThreadExecutor::Update();
  EXPECT_EQ(Handler::iAdStatus, AdsLoadingStatus::NoInventory);
  EXPECT_FALSE(AdmobAdsManager::Interstitial_HighEcpm);

  AdmobAdsManager::isSmallBannerLoadedFirst = false;
  OnForeignThread([this] { manager->SmallBanner_L_Medium_Ecpm->onAdLoaded.Invoke(); });
  EXPECT_FALSE(AdmobAdsManager::isSmallBannerLoadedFirst);
  engine::ads::MainThreadExecutor::Update();
  EXPECT_TRUE(AdmobAdsManager::isSmallBannerLoadedFirst);
}

// The rewarded interstitial's fill is queued like every other body, and still
// taken in the frame that reported it.
TEST_F(AdsManagerTest, RewardedInterstitialFillIsTakenInTheFrameOfItsReport) {
  Sim().SetLatency(1);
  Boot(1);
  Seconds(0.98);
  ASSERT_FALSE(manager->IsRewardedInterstitialAdReady());
  for (int frame = 0; frame < 3 && Sim().PendingReports() > 0; ++frame) {
    eng.Frame();
    if (Sim().PendingReports() == 0) break;
  }
  EXPECT_EQ(engine::ads::MainThreadExecutor::PendingCount(), 0u);
  EXPECT_TRUE(manager->IsRewardedInterstitialAdReady());
}

TEST_F(AdsManagerTest, PaidHandlersReportAtOnceFromTheReportingThread) {
  Boot();
  manager->CheckInterstitialAdReady();
  OnForeignThread([this] {
    engine::ads::AdValue value;
    value.value = 5;
    value.currencyCode = "EUR";
    manager->Interstitial_High_Ecpm->onPaidEvent.Invoke(value);
  });
  EXPECT_EQ(engine::ads::MainThreadExecutor::PendingCount(), 0u);
  const auto event = engine::AnalyticsSdk::LatestEvent("ad_impression");
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(std::get<std::string>(event->Find("currency")->value), "USD");  // the SDK's code is not used
  EXPECT_EQ(std::get<double>(event->Find("value")->value), 5.0);
}

// A manager that is gone when its queued bodies come up is left alone.
TEST_F(AdsManagerTest, BodiesOfAManagerThatHasGoneAreDropped) {
  Boot();
  manager->CheckInterstitialAdReady();
  OnForeignThread([this] { manager->Interstitial_High_Ecpm->onAdLoaded.Invoke(); });
  engine::Destroy(manager->gameObject());
  eng.FlushDestruction();
  Frames(2);
  EXPECT_EQ(AdmobAdsManager::Instance.get(), nullptr);
  EXPECT_EQ(Handler::iAdStatus, AdsLoadingStatus::Loading);
}

}  // namespace
}  // namespace ads_test
