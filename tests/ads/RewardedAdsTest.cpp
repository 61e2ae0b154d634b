// The rewarded video and the rewarded interstitial: the alternation, every
// path to a reward and the paths that pay nothing.
#include <thread>

#include "ads/AdsManagerFixture.h"
#include "ads/AppOpenAdManager.h"

namespace ads_test {
namespace {

// The rewarded tests show one of the two rewarded formats, play the player's part and count how
// often the reward callback runs. The primary video pays when watched and the secondary one when
// completed, while the rewarded interstitial pays on dismissal. Booting already requests both
// formats, so fills and delays that should affect the first request must be set before Boot.
// Callbacks arrive over the following frames, which is why nearly every action is followed by
// Frames(2). The fixture also notes whether a reward ran off the main thread.
class RewardedTest : public AdsManagerTest {
 public:
  RewardedTest() { mainThread = std::this_thread::get_id(); }
  // The callback keeps references to the counter and the fixture, so both must live until the last
  // reward could arrive. The thread flag is only ever set, so one call from a wrong thread is
  // enough to fail a test.
  Handler::RewardUserDelegate Counting(int& counter) {
    return [this, &counter] {
      ++counter;
      if (std::this_thread::get_id() != mainThread) offMainThread = true;
    };
  }
  // Puts the rewarded video on the secondary network: the primary request
  // fails and the fallback asks the secondary network.
  void OnSecondary() {
    // Set before Boot, because the first rewarded request goes out there and must be the one that
    // fails.
    Sim().SetFill(AdNetwork::Primary, "rewarded", false);
    Boot();
    // A failed assertion leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(AdmobAdsManager::UnityRewarded);
    SecondaryLoaded();
  }
  // The listener-less secondary request never reports; a listened one does.
  void SecondaryLoaded() { Frames(2); }

  std::thread::id mainThread;
  bool offMainThread = false;
  int rewards = 0;
};

TEST_F(RewardedTest, BothAlternatesWhateverEachCallReturned) {
  Net(engine::NetworkReachability::NotReachable);
  Boot();  // nothing loaded: every call returns false
  // The calls go to the video, the interstitial, then the video again. A false result doesn't hold
  // the turn, so the video's line count reaches 2 on the third call.
  EXPECT_FALSE(manager->ShowRewardedAdsBoth(Counting(rewards)));
  EXPECT_EQ(lines->Debug("GR >> Admob_rAd_ShowCall_H_Ecpm"), 1);
  EXPECT_FALSE(manager->ShowRewardedAdsBoth(Counting(rewards)));
  EXPECT_EQ(lines->Debug("GR >> Admob_riAd_ShowCall_H_Ecpm"), 1);
  EXPECT_FALSE(manager->ShowRewardedAdsBoth(Counting(rewards)));
  EXPECT_EQ(lines->Debug("GR >> Admob_rAd_ShowCall_H_Ecpm"), 2);
  manager->a = 7;
  EXPECT_FALSE(manager->ShowRewardedAdsBoth(Counting(rewards)));
  EXPECT_EQ(manager->a, 7);
}

TEST_F(RewardedTest, WatchedPrimaryVideoPaysOnceOnTheMainThread) {
  Boot();
  ASSERT_TRUE(manager->IsRewardedAdReady());
  AppOpenAdManager::isInterstialAdPresent = false;
  EXPECT_TRUE(manager->ShowRewardedVideo(Counting(rewards)));
  EXPECT_TRUE(AppOpenAdManager::isInterstialAdPresent);
  Frames(2);
  // The status drops while the ad is still on screen, before any reward.
  EXPECT_EQ(Handler::rAdStatus, AdsLoadingStatus::NotLoaded);
  Act(PlayerAction::Watch);
  Frames(2);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(offMainThread);
  EXPECT_EQ(lines->Debug("GR >> give reward to user after watching rAd_H_Ecpm"), 1);
  EXPECT_EQ(lines->Debug("GR >> Admob:rad:Closed_H_Ecpm"), 1);
  // The next video is asked for at once, on a new object.
  EXPECT_EQ(Loads(AdNetwork::Primary, "rewarded"), 2);
  EXPECT_TRUE(manager->IsRewardedAdReady());
}

TEST_F(RewardedTest, PrimaryVideoClosedEarlyPaysNothingAndReloads) {
  Boot();
  ASSERT_TRUE(manager->ShowRewardedVideo(Counting(rewards)));
  Frames(2);
  Act(PlayerAction::Close);
  Frames(2);
  EXPECT_EQ(rewards, 0);
  // Closing alone triggers the next request, so the second load doesn't depend on a reward having
  // been paid.
  EXPECT_EQ(Loads(AdNetwork::Primary, "rewarded"), 2);
}

TEST_F(RewardedTest, NothingLoadedReturnsFalseAndRequestsNothing) {
  // Longer than the test runs, so the request made by Boot is still pending when the show is
  // tried. The single load counted below is that request.
  Sim().SetLatency(10);
  Boot();
  EXPECT_FALSE(manager->ShowRewardedVideo(Counting(rewards)));
  EXPECT_EQ(Loads(AdNetwork::Primary, "rewarded"), 1);
}

TEST_F(RewardedTest, RewardedSlotsIgnoreTheRemoveAdsPurchase) {
  // Bought before Boot, so loading and showing both happen with the purchase in place.
  RemoveAds();
  Boot();
  EXPECT_TRUE(manager->IsRewardedAdReady());
  EXPECT_TRUE(manager->IsRewardedInterstitialAdReady());
  EXPECT_TRUE(manager->ShowRewardedVideo(Counting(rewards)));
}

TEST_F(RewardedTest, RewardedInterstitialPaysOnDismissalEvenWhenClosedEarly) {
  Boot();
  ASSERT_TRUE(manager->IsRewardedInterstitialAdReady());
  EXPECT_TRUE(manager->ShowRewardedInterstitialAd(Counting(rewards)));
  Frames(2);
  EXPECT_EQ(Handler::riAdStatus, AdsLoadingStatus::NotLoaded);
  // Closed early rather than watched, and it still pays: the reward hangs on the dismissal.
  Act(PlayerAction::Close);
  Frames(2);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(offMainThread);
  EXPECT_EQ(lines->Debug("Rewarded interstitial ad has presented."), 1);
  EXPECT_EQ(lines->Debug("Rewarded interstitial ad has dismissed presentation."), 1);
  EXPECT_EQ(lines->Debug("GR >> Admob_riAd_Closed_H_Ecpm"), 1);
  EXPECT_EQ(Loads(AdNetwork::Primary, "rewarded-interstitial"), 2);  // asked again at once
}

TEST_F(RewardedTest, RewardedInterstitialThatFailsToPresentPaysNothingAndStays) {
  Boot();
  ASSERT_TRUE(manager->ShowRewardedInterstitialAd(Counting(rewards)));
  // The failure comes before any frame has run. The show call had already returned true, so true
  // means the show was asked for, not that the ad appeared. The ad stays ready and no new one is
  // requested.
  Act(PlayerAction::Fail);
  Frames(2);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(lines->Debug("GR >> Admob:riad:FailedToShow:HCPM"), 1);
  EXPECT_TRUE(manager->IsRewardedInterstitialAdReady());
  EXPECT_EQ(Loads(AdNetwork::Primary, "rewarded-interstitial"), 1);
}

TEST_F(RewardedTest, RewardedInterstitialLoadFailureIsNotRetried) {
  Sim().SetFill(AdNetwork::Primary, "rewarded-interstitial", false);
  Boot();
  // Two seconds leave room for a retry to appear; the load count must still be 1.
  Seconds(2);
  EXPECT_EQ(Handler::riAdStatus, AdsLoadingStatus::NoInventory);
  EXPECT_EQ(Loads(AdNetwork::Primary, "rewarded-interstitial"), 1);
  EXPECT_EQ(lines->EngineContaining("Failed to load the ad. (reason: "), 1);
  EXPECT_EQ(lines->Debug("GR >> Admob_riAd_NoInventery_H_Ecpm"), 1);
}

// The newest request's callback is the one a later reward runs.
TEST_F(RewardedTest, LaterShowRequestReplacesTheRewardCallback) {
  Boot();
  int older = 0;
  ASSERT_TRUE(manager->ShowRewardedVideo(Counting(older)));
  Frames(2);
  // With the flag off the second call has nothing to show and returns false, yet it still replaces
  // the callback. Both formats share one callback, so the video already on screen pays the newer
  // counter.
  manager->rewardedInterstitialHighECPMLoaded = false;
  EXPECT_FALSE(manager->ShowRewardedInterstitialAd(Counting(rewards)));
  Act(PlayerAction::Watch);
  Frames(2);
  EXPECT_EQ(older, 0);
  EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedTest, CompletedSecondaryVideoPaysOnceAndLoadsAgain) {
  OnSecondary();
  // Taken as a baseline, so the check below measures only the one request that follows completion.
  const int secondaryLoads = Loads(AdNetwork::Secondary, "secondary-rewarded");
  EXPECT_TRUE(manager->ShowRewardedVideo(Counting(rewards)));
  Frames(2);
  Act(PlayerAction::Watch);
  Frames(2);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(lines->Engine("Unity Ads Rewarded Ad Completed"), 1);
  EXPECT_EQ(Loads(AdNetwork::Secondary, "secondary-rewarded"), secondaryLoads + 1);
  // Its load report moves the flags back to the secondary network.
  EXPECT_TRUE(AdmobAdsManager::UnityRewarded);
  EXPECT_FALSE(AdmobAdsManager::RewardVideo_High_Ecpm);
}

TEST_F(RewardedTest, SkippedSecondaryVideoPaysNothingAndStaysOnTheSecondaryNetwork) {
  OnSecondary();
  EXPECT_TRUE(manager->ShowRewardedVideo(Counting(rewards)));
  Frames(2);
  Act(PlayerAction::Skip);
  Frames(2);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(AdmobAdsManager::UnityRewarded);
  EXPECT_EQ(Shows(AdNetwork::Secondary, "secondary-rewarded"), 1);
  // A skip leaves the slot marked as loaded on the secondary network, so a second show is accepted
  // at once without a new load.
  EXPECT_TRUE(manager->ShowRewardedVideo(Counting(rewards)));
  EXPECT_EQ(Shows(AdNetwork::Secondary, "secondary-rewarded"), 2);
}

TEST_F(RewardedTest, SecondaryShowWithoutAnAdFailsBackToThePrimaryTier) {
  // Must come before OnSecondary, whose Boot already triggers the fallback request.
  Sim().SetFill(AdNetwork::Secondary, "secondary-rewarded", false);
  OnSecondary();
  // True only means the request was passed to the secondary network; the failure arrives in the
  // next frames and moves the flags back.
  EXPECT_TRUE(manager->ShowRewardedVideo(Counting(rewards)));
  Frames(2);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(AdmobAdsManager::RewardVideo_High_Ecpm);
  EXPECT_FALSE(AdmobAdsManager::UnityRewarded);
  // Neither network filled, yet the status reads Loaded: the failed show resets the tier flags but
  // not the status.
  EXPECT_EQ(Handler::rAdStatus, AdsLoadingStatus::Loaded);
}

TEST_F(RewardedTest, SecondaryReportForAnotherUnitChangesNothing) {
  Boot();
  // The listener is called directly with a foreign unit id. A completed report for a known unit
  // would change flags or status, so unchanged values show that the id is compared first.
  manager->OnUnityAdsAdLoaded("someone-else");
  manager->OnUnityAdsShowComplete("someone-else", engine::ads::secondary::ShowCompletionState::COMPLETED);
  EXPECT_TRUE(AdmobAdsManager::RewardVideo_High_Ecpm);
  EXPECT_TRUE(AdmobAdsManager::Interstitial_HighEcpm);
  EXPECT_EQ(Handler::rAdStatus, AdsLoadingStatus::Loaded);
  EXPECT_EQ(Handler::iAdStatus, AdsLoadingStatus::NotLoaded);
}

// Two requests on one rewarded object leave two handler sets; the show
// still pays once.
TEST_F(RewardedTest, DoubledHandlerSetsStillPayOncePerShow) {
  // Both networks start without fill, which leads to a second request on the object whose first
  // one failed.
  Sim().SetFill(AdNetwork::Primary, "rewarded", false);
  Sim().SetFill(AdNetwork::Secondary, "secondary-rewarded", false);
  Boot();
  // A failed secondary show puts the slot back on the primary tier, where a
  // new request lands on the same, failed object.
  ASSERT_TRUE(manager->ShowRewardedVideo(Counting(rewards)));
  Frames(2);
  ASSERT_TRUE(AdmobAdsManager::RewardVideo_High_Ecpm);
  Sim().SetFill(AdNetwork::Primary, "rewarded", true);
  manager->LoadRewardedVideo();
  Frames(2);
  EXPECT_EQ(lines->Debug("GR >> Admob_rAd_Loaded_H_Ecpm"), 2);
  ASSERT_TRUE(manager->ShowRewardedVideo(Counting(rewards)));
  Frames(2);
  Act(PlayerAction::Watch);
  Frames(2);
  // Each handler set writes its own line, so the line appears twice, while the callback may run
  // only once per show.
  EXPECT_EQ(lines->Debug("GR >> give reward to user after watching rAd_H_Ecpm"), 2);
  EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedTest, ShowRewardVideoGivesTheRewardLine) {
  Boot();
  // This variant takes no callback, so the log line is the evidence that the reward was given.
  manager->ShowRewardVideo();
  Frames(2);
  Act(PlayerAction::Watch);
  Frames(2);
  EXPECT_EQ(lines->Engine("RewardGiven"), 1);
}

TEST_F(RewardedTest, RewardedImpressionsNameTheirUnits) {
  Boot();
  manager->ShowRewardedVideo(Counting(rewards));
  Frames(2);
  ASSERT_EQ(Sim().ReportPaid(7), "");
  auto event = engine::AnalyticsSdk::LatestEvent("ad_impression");
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(std::get<std::string>(event->Find("ad_unit_name")->value), "rewarded");
  EXPECT_EQ(std::get<std::string>(event->Find("ad_format")->value), "AdsManager");
  // The video must be closed before the interstitial opens, so the second paid report belongs to
  // the other unit. The latest event is then fetched again, since the first result still describes
  // the video.
  Act(PlayerAction::Close);
  Frames(2);
  manager->ShowRewardedInterstitialAd(Counting(rewards));
  Frames(2);
  ASSERT_EQ(Sim().ReportPaid(9), "");
  event = engine::AnalyticsSdk::LatestEvent("ad_impression");
  EXPECT_EQ(std::get<std::string>(event->Find("ad_unit_name")->value), "rewarded-interstitial");
}

}  // namespace
}  // namespace ads_test
