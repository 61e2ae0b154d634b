// Ten thousand seeded random requests, fills, failures, shows and player
// actions, with the manager's invariants checked after every step: a show
// pays at most once and never when closed early or skipped, no slot is left
// without a tier, and every status stays within what its slot can take.
#include <random>
#include <string>
#include <thread>

#include "ads/AdsManagerFixture.h"

namespace ads_test {
namespace {

class AdsManagerStressTest : public AdsManagerTest {
 public:
  void Step() {
    switch (Pick(12)) {
      case 0: SetRandomFill(); break;
      case 1: Sim().SetLatency(Pick(4) * 0.25); break;
      case 2:
        Net(Pick(6) == 0 ? engine::NetworkReachability::NotReachable
                         : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        break;
      case 3: store.SetInt("RemoveAds", Pick(8) == 0 ? 1 : 0); break;
      case 4: CallInterstitial(); break;
      case 5: CallBanner(); break;
      case 6:
      case 7: CallRewarded(); break;
      case 8:
      case 9: PlayerAct(); break;
      default: Frames(1 + Pick(5)); break;
    }
  }

  void CheckInvariants(int step) {
    SCOPED_TRACE("step " + std::to_string(step) + "\n" + Notes());
    ASSERT_TRUE(AdmobAdsManager::Interstitial_HighEcpm || AdmobAdsManager::UnityAds);
    ASSERT_TRUE(AdmobAdsManager::RewardVideo_High_Ecpm || AdmobAdsManager::UnityRewarded);
    ASSERT_NE(AdmobAdsManager::FirstBanner_Medium_Ecpm, AdmobAdsManager::FirstBanner_Low_Ecpm);
    ASSERT_NE(AdmobAdsManager::SecondBanner_Medium_Ecpm, AdmobAdsManager::SecondBanner_Low_Ecpm);
    ASSERT_NE(AdmobAdsManager::MediumBanner_Medium_Ecpm, AdmobAdsManager::MediumBanner_Low_Ecpm);
    // Banner requests never mark Loading; the medium banner's failures leave
    // NotLoaded; the rewarded interstitial is never marked Loaded.
    ASSERT_NE(Handler::smallBannerStatus, AdsLoadingStatus::Loading);
    ASSERT_NE(Handler::small2ndBannerStatus, AdsLoadingStatus::Loading);
    ASSERT_TRUE(Handler::mediumBannerStatus == AdsLoadingStatus::NotLoaded ||
                Handler::mediumBannerStatus == AdsLoadingStatus::Loaded);
    ASSERT_NE(Handler::riAdStatus, AdsLoadingStatus::Loaded);
    for (AdsLoadingStatus s : {Handler::iAdStatus, Handler::rAdStatus, Handler::riAdStatus})
      ASSERT_TRUE(static_cast<int>(s) >= 0 && static_cast<int>(s) <= 3);
    // Rewards.
    ASSERT_FALSE(offMainThread);
    ASSERT_LE(rewards, startedShows);
    // A reward comes only as a show ends, so at most one per ended show.
    ASSERT_LE(rewards, endedShows);
    if (forbidden) {
      ASSERT_EQ(rewards, rewardsAtForbidden) << "paid for a video closed early or skipped";
    }
  }

  int rewards = 0;
  int startedShows = 0;
  // The latest shows and player actions, to tell what led to a failure.
  std::vector<std::string> notes;
  void Note(std::string note) {
    notes.push_back(std::move(note) + " (rewards " + std::to_string(rewards) + ")");
    if (notes.size() > 12) notes.erase(notes.begin());
  }
  std::string Notes() const {
    std::string text;
    for (const auto& n : notes) text += n + "\n";
    return text;
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  void SetRandomFill() {
    static const char* primary[] = {"interstitial",       "rewarded",        "rewarded-interstitial",
                                    "banner-left-medium", "banner-left-low", "banner-right-medium",
                                    "rect-medium",        "rect-low"};
    static const char* secondary[] = {"secondary-interstitial", "secondary-rewarded"};
    if (Pick(2) == 0) {
      Sim().SetFill(AdNetwork::Primary, primary[Pick(8)], Pick(3) != 0);
    } else {
      Sim().SetFill(AdNetwork::Secondary, secondary[Pick(2)], Pick(3) != 0);
    }
  }

  void CallInterstitial() {
    switch (Pick(4)) {
      case 0: manager->LoadInterstitialAd(); break;
      case 1: manager->CheckInterstitialAdReady(); break;
      case 2: manager->ShowInterstitialAd(); break;
      default: manager->ShowInt(nullptr, false, Pick(2) == 0); break;
    }
  }

  void CallBanner() {
    switch (Pick(6)) {
      case 0: manager->Load_Left_SmallBanner(); break;
      case 1: manager->Load_Right_SmallBanner(); break;
      case 2: manager->LoadMediumBanner(); break;
      case 3: manager->ShowBanner(); break;
      case 4: manager->ShowMediumBanner(engine::ads::AdPosition::BottomLeft); break;
      default:
        manager->HideBanner();
        manager->HideMediumBannerEvent();
        break;
    }
  }

  void CallRewarded() {
    Handler::RewardUserDelegate reward = [this] {
      ++rewards;
      Note("reward");
      if (std::this_thread::get_id() != mainThread) offMainThread = true;
    };
    bool started = false;
    switch (Pick(5)) {
      case 0: manager->LoadRewardedVideo(); return;
      case 1: manager->LoadRewardedInterstitial(); return;
      case 2: started = manager->ShowRewardedVideo(reward); break;
      case 3: started = manager->ShowRewardedInterstitialAd(reward); break;
      default: started = manager->ShowRewardedAdsBoth(reward); break;
    }
    Note("rewarded show " + std::string(started ? "started" : "refused") +
         " hi=" + std::to_string(AdmobAdsManager::RewardVideo_High_Ecpm) + " a=" + std::to_string(manager->a));
    if (!started) return;
    ++startedShows;
    forbidden = false;
  }

  void PlayerAct() {
    static const PlayerAction actions[] = {PlayerAction::Close, PlayerAction::Watch, PlayerAction::Skip,
                                           PlayerAction::Fail, PlayerAction::Unknown};
    const PlayerAction action = actions[Pick(5)];
    // Ends of earlier shows are delivered first, so whatever pays from here
    // on belongs to the show acted on.
    Frames(1);
    const std::string showing = Sim().Showing();
    if (!Sim().PlayerActs(action).empty()) return;
    Note("act " + std::to_string(static_cast<int>(action)) + " on " + showing);
    if (action != PlayerAction::Fail) ++endedShows;
    const bool primaryVideoClosed = showing == "rewarded" && action == PlayerAction::Close;
    const bool secondaryNotCompleted = showing == "secondary-rewarded" && action != PlayerAction::Watch;
    if (primaryVideoClosed || secondaryNotCompleted) {
      forbidden = true;
      rewardsAtForbidden = rewards;
    }
  }

  std::mt19937 random{20261230};
  std::thread::id mainThread = std::this_thread::get_id();
  bool offMainThread = false;
  int endedShows = 0;
  bool forbidden = false;
  int rewardsAtForbidden = 0;
};

TEST_F(AdsManagerStressTest, RandomTrafficKeepsEveryInvariant) {
  Sim().SetLatency(0.25);
  Boot();
  for (int step = 0; step < 10000; ++step) {
    Step();
    CheckInvariants(step);
    if (HasFatalFailure()) return;
  }
  // The run did exercise the reward paths.
  EXPECT_GT(startedShows, 50);
  EXPECT_GT(rewards, 10);
}

}  // namespace
}  // namespace ads_test
