// Start-up of the ads manager and the guards every load request passes.
#include <functional>
#include <string>

#include "ads/AdmobAdsManager.h"
#include "ads/AdsManagerFixture.h"
#include "platform/ads/secondary/SecondaryAds.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"

namespace ads_test {
namespace {

using engine::NetworkReachability;

TEST_F(AdsManagerTest, StartUpRequestsBannersAndRewardedSlotsButNoInterstitial) {
  Boot();
  EXPECT_EQ(manager->gameObject()->name(), "AdsManager");
  EXPECT_EQ(manager->gameObject()->sceneHandle(), engine::SceneManager::kDontDestroyOnLoad);
  EXPECT_EQ(AdmobAdsManager::Instance.get(), manager);
  EXPECT_TRUE(manager->isAdmobInitialized);
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  EXPECT_TRUE(Sim().Initialized(AdNetwork::Primary));
  EXPECT_TRUE(Sim().Initialized(AdNetwork::Secondary));
  EXPECT_EQ(engine::ads::secondary::SecondaryAds::gameId(), "secondary-game");
  EXPECT_FALSE(engine::ads::secondary::SecondaryAds::isTestMode());
  for (const char* unit :
       {"banner-left-medium", "banner-right-medium", "rect-medium", "rewarded-interstitial", "rewarded"})
    EXPECT_EQ(Loads(AdNetwork::Primary, unit), 1) << unit;
  EXPECT_EQ(Loads(AdNetwork::Primary, "interstitial"), 0);
  // Three views, all hidden until the first show call.
  for (const char* unit : {"banner-left-medium", "banner-right-medium", "rect-medium"}) {
    EXPECT_EQ(Sim().Views(unit), 1) << unit;
    EXPECT_FALSE(Sim().Visible(unit)) << unit;
  }
  // Debug compares whole lines, so the prefix is part of the match. These lines are seen only
  // because the fixture switches debug logging on.
  EXPECT_EQ(lines->Debug("GR >> AdmobInitializing"), 1);
  EXPECT_EQ(lines->Debug("GR >> AdmobInitialized"), 1);
}

TEST_F(AdsManagerTest, DebugLogsAreOffByDefault) {
  // Undoes the fixture's own switch, which turns debug lines on for the other tests.
  engine::Settings::Instance().ResetToDefaults();
  Boot();
  // The flag is true even now, so the silence checked next comes from the setting and not from
  // this flag.
  EXPECT_TRUE(AdmobAdsManager::Logs);
  EXPECT_TRUE(lines->DebugLines().empty());
}

TEST_F(AdsManagerTest, TestModeTakesEveryUnitFromTheTestSet) {
  // Has to be set before Boot, which already requests the banners and rewarded slots under their
  // unit names.
  engine::Settings::Instance().Set("ads.enable_test_mode_ads", true);
  Boot();
  EXPECT_TRUE(engine::ads::secondary::SecondaryAds::isTestMode());
  EXPECT_EQ(engine::ads::secondary::SecondaryAds::gameId(), "test-secondary-game");
  EXPECT_EQ(manager->ADMOB_ID.Intersitial, "test-interstitial");
  EXPECT_EQ(Loads(AdNetwork::Primary, "test-rewarded"), 1);
  EXPECT_EQ(Loads(AdNetwork::Primary, "rewarded"), 0);
  EXPECT_EQ(Sim().Views("test-banner-left-medium"), 1);
}

TEST_F(AdsManagerTest, UnitIdsFollowTheSettings) {
  engine::Settings::Instance().Set("ads.android.RewardedVideo", "my-rewarded");
  Boot();
  EXPECT_EQ(Loads(AdNetwork::Primary, "my-rewarded"), 1);
}

TEST_F(AdsManagerTest, WithoutInternetAtStartUpOnlyTheInterstitialIsEverRequested) {
  Net(NetworkReachability::NotReachable);
  Boot();
  // The network is back, yet two seconds later the counts are still 0: the refused start-up
  // requests are neither queued nor retried.
  Net(NetworkReachability::ReachableViaLocalAreaNetwork);
  Seconds(2);
  for (const char* unit :
       {"banner-left-medium", "banner-right-medium", "rect-medium", "rewarded-interstitial", "rewarded"})
    EXPECT_EQ(Loads(AdNetwork::Primary, unit), 0) << unit;
  // The check answers false and also starts a load, which takes the interstitial's count from 0 to
  // 1.
  EXPECT_FALSE(manager->CheckInterstitialAdReady());
  EXPECT_EQ(Loads(AdNetwork::Primary, "interstitial"), 1);
}

// Each load request against each guard, on a manager whose start-up requests
// were all refused (no internet), so every slot starts empty.
TEST(AdsManagerGuards, EachRequestPassesOnlyItsOwnGuards) {
  enum class Condition { None, AdsRemoved, NotInitialised, Loading, NoInternet, Carrier };
  struct Slot {
    const char* name;
    const char* unit;
    void (AdmobAdsManager::*load)();
    // Points at class-wide state and not into a manager, so this one table serves each world built
    // below.
    AdsLoadingStatus* status;
    bool gatedByRemoveAds;
    bool gatedByInitialisation;
  };
  // The last two columns say which guards apply. Removed ads stop the banners but not the rewarded
  // slots, a missing initialisation stops the rewarded slots but not the banners, and the
  // interstitial obeys both. Six slots under six conditions make 36 cases.
  const Slot slots[] = {
      {"interstitial", "interstitial", &AdmobAdsManager::LoadInterstitialAd, &Handler::iAdStatus, true, true},
      {"first small banner", "banner-left-medium", &AdmobAdsManager::Load_Left_SmallBanner, &Handler::smallBannerStatus,
       true, false},
      {"second small banner", "banner-right-medium", &AdmobAdsManager::Load_Right_SmallBanner,
       &Handler::small2ndBannerStatus, true, false},
      {"medium banner", "rect-medium", &AdmobAdsManager::LoadMediumBanner, &Handler::mediumBannerStatus, true, false},
      {"rewarded video", "rewarded", &AdmobAdsManager::LoadRewardedVideo, &Handler::rAdStatus, false, true},
      {"rewarded interstitial", "rewarded-interstitial", &AdmobAdsManager::LoadRewardedInterstitial,
       &Handler::riAdStatus, false, true},
  };
  for (const Slot& slot : slots) {
    for (Condition condition : {Condition::None, Condition::AdsRemoved, Condition::NotInitialised, Condition::Loading,
                                Condition::NoInternet, Condition::Carrier}) {
      SCOPED_TRACE(std::string(slot.name) + ", condition " + std::to_string(static_cast<int>(condition)));
      // A new engine, store and manager for each case, torn down at the end of the pass, so no
      // preference or load count carries over. TestBody is pure virtual in the test base class and
      // needs a body before the fixture can be created by hand.
      struct World : AdsManagerTest {
        void TestBody() override {}
      } world;
      world.Net(NetworkReachability::NotReachable);
      AdmobAdsManager* m = world.Boot();
      // Must come back before the load under test, or the internet guard would refuse each case
      // and hide the guard being examined.
      world.Net(NetworkReachability::ReachableViaLocalAreaNetwork);
      bool expected = true;
      switch (condition) {
        case Condition::None: break;
        case Condition::AdsRemoved:
          world.RemoveAds();
          // For example, the rewarded video is not gated, so one load is still expected; the
          // interstitial is gated, so none is.
          expected = !slot.gatedByRemoveAds;
          break;
        case Condition::NotInitialised:
          // Cleared by hand because Boot leaves it set even when offline; the gated slots rely on
          // that to load under Condition::None.
          m->isAdmobInitialized = false;
          expected = !slot.gatedByInitialisation;
          break;
        case Condition::Loading:
          *slot.status = AdsLoadingStatus::Loading;
          // Holds for each slot whatever its two flags say: a request already under way is not
          // doubled.
          expected = false;
          break;
        case Condition::NoInternet:
          world.Net(NetworkReachability::NotReachable);
          expected = false;
          break;
        // Mobile data counts as internet, so the expectation stays true.
        case Condition::Carrier: world.Net(NetworkReachability::ReachableViaCarrierDataNetwork); break;
      }
      (m->*slot.load)();
      world.Frames(2);
      // No start-up request got through, so the total can be compared directly, without
      // subtracting earlier loads.
      EXPECT_EQ(AdsManagerTest::Loads(AdNetwork::Primary, slot.unit), expected ? 1 : 0);
    }
  }
}

// A slot already holding an ad is not requested again; NoInventory does not
// block the next request.
TEST_F(AdsManagerTest, LoadedSlotsAreNotRequestedAgainButNoInventoryIs) {
  Boot();
  manager->LoadRewardedVideo();
  manager->Load_Left_SmallBanner();
  Frames(2);
  // The one load is the start-up request; the calls above added nothing.
  EXPECT_EQ(Loads(AdNetwork::Primary, "rewarded"), 1);
  EXPECT_EQ(Loads(AdNetwork::Primary, "banner-left-medium"), 1);
  // The start-up request was filled, so the status and the loaded flag are both overwritten to
  // make the slot look unfilled. That request was load 1 and the one below is load 2.
  Handler::riAdStatus = AdsLoadingStatus::NoInventory;
  manager->rewardedInterstitialHighECPMLoaded = false;
  manager->LoadRewardedInterstitial();
  EXPECT_EQ(Loads(AdNetwork::Primary, "rewarded-interstitial"), 2);
}

TEST_F(AdsManagerTest, AdapterThatIsNotReadyIsWrittenToTheDebugLog) {
  // Set before Boot, since the adapter states are reported when the network initialises. The
  // second, ready adapter is there to show that only the one not ready is written.
  Sim().SetAdapters({{"Mediation.Alpha", {engine::ads::AdapterState::NotReady, "Alpha adapter", 0}},
                     {"Mediation.Beta", {engine::ads::AdapterState::Ready, "Beta adapter", 0}}});
  Boot();
  Frames(3);
  EXPECT_EQ(lines->Debug("GR >> Adapter: Alpha adapter not ready.Name=Mediation.Alpha"), 1);
  EXPECT_EQ(lines->Debug("GR >> Adapter: Beta adapter not ready.Name=Mediation.Beta"), 0);
}

TEST_F(AdsManagerTest, SecondaryInitialisationResultsAreLogged) {
  Boot();
  // Gives the secondary network's answer time to arrive after the boot frames.
  Seconds(1);
  EXPECT_EQ(lines->Debug("GR >> Unity_Ads_initialization_complete"), 1);
}

TEST_F(AdsManagerTest, SecondaryInitialisationFailureIsOneEngineLine) {
  Sim().SetSecondaryInitFailure(engine::ads::secondary::InitializationError::AD_BLOCKER_DETECTED);
  Boot();
  Seconds(1);
  // Matches part of a line in the engine channel, so whatever message follows the dash is left
  // open. The success line is looked for in the debug channel and must be absent.
  EXPECT_EQ(lines->EngineContaining("Unity Ads Initialization Failed: AD_BLOCKER_DETECTED - "), 1);
  EXPECT_EQ(lines->Debug("GR >> Unity_Ads_initialization_complete"), 0);
}

}  // namespace
}  // namespace ads_test
