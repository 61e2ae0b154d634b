// The banners' tiers and hooks, and their show and hide calls.
#include "ads/AdsManagerFixture.h"

namespace ads_test {
namespace {

using engine::ads::AdPosition;

// With the medium fill in, the low tier is never asked: its flag stays false and its request
// actions are gone.
TEST_F(AdsManagerTest, MediumTierFillKeepsTheSlotOnItsMediumTier) {
  Boot();
  EXPECT_TRUE(manager->IsSmallFirstBannerReady());
  EXPECT_TRUE(manager->IsSecondBannerReady());
  EXPECT_TRUE(manager->IsMediumBannerReady());
  EXPECT_EQ(Handler::smallBannerStatus, AdsLoadingStatus::Loaded);
  EXPECT_TRUE(AdmobAdsManager::FirstBanner_Medium_Ecpm);
  EXPECT_FALSE(AdmobAdsManager::FirstBanner_Low_Ecpm);
  // A count of zero means that no low-tier request is still subscribed, so a medium failure that
  // comes after the fill has nothing left to start.
  EXPECT_EQ(AdmobAdsManager::First_Small_Banner_Low_Ecpm.Count(), 0u);
  EXPECT_EQ(AdmobAdsManager::MediumbannerLowEcpm.Count(), 0u);
  EXPECT_EQ(lines->Debug("FirstSmallBanner_M_Ecpm"), 1);
  EXPECT_EQ(lines->Debug("GR >> FirstSmallBanner_M_Loaded_Ecpm"), 1);
  EXPECT_EQ(lines->Debug("GR >> 2ndSmallBanner_M_Loaded_Ecpm"), 1);
  EXPECT_EQ(lines->Debug("GR >> Admob_MB_LoadRequest_M_Ecpm"), 1);
  EXPECT_EQ(lines->Debug("GR >> Admob_MB_Loaded_M_Ecpm"), 1);
}

// Per slot: a medium-tier failure moves to the low tier at once, and the low
// tier's answer is the slot's last word.
TEST_F(AdsManagerTest, MediumFailureRequestsTheLowTierAndTheLowTierIsLast) {
  // Holds pointers to the static flags and statuses, not copies, so one table serves each pass and
  // is read again after every boot.
  struct Slot {
    const char* medium;
    const char* low;
    bool* mediumFlag;
    bool* lowFlag;
    bool* loaded;
    AdsLoadingStatus* status;
    // The slots differ here: when the low tier fails, the two small banners end at NoInventory and
    // the rectangle at NotLoaded.
    AdsLoadingStatus lowFailureStatus;
  };
  const Slot slots[] = {
      {"banner-left-medium", "banner-left-low", &AdmobAdsManager::FirstBanner_Medium_Ecpm,
       &AdmobAdsManager::FirstBanner_Low_Ecpm, &AdmobAdsManager::isSmallBannerLoadedFirst, &Handler::smallBannerStatus,
       AdsLoadingStatus::NoInventory},
      {"banner-right-medium", "banner-right-low", &AdmobAdsManager::SecondBanner_Medium_Ecpm,
       &AdmobAdsManager::SecondBanner_Low_Ecpm, &AdmobAdsManager::isSmallBannerLoadedSecond,
       &Handler::small2ndBannerStatus, AdsLoadingStatus::NoInventory},
      {"rect-medium", "rect-low", &AdmobAdsManager::MediumBanner_Medium_Ecpm, &AdmobAdsManager::MediumBanner_Low_Ecpm,
       &AdmobAdsManager::isMediumBannerLoaded, &Handler::mediumBannerStatus, AdsLoadingStatus::NotLoaded},
  };
  for (const Slot& s : slots) {
    for (bool lowFills : {true, false}) {
      SCOPED_TRACE(std::string(s.medium) + (lowFills ? ", low fills" : ", low fails"));
      // Statics outlive the manager, so each of the six passes (three slots, low filling or
      // failing) starts by resetting them. The latency and fills are set after the reset and
      // before Boot, because Boot is what sends the requests.
      engine::ads::AdSimulation::ResetStatics();
      AdmobAdsManager::ResetStatics();
      Sim().SetLatency(0);
      Sim().SetFill(AdNetwork::Primary, s.medium, false);
      Sim().SetFill(AdNetwork::Primary, s.low, lowFills);
      Boot(4);
      // The flags tell which tier the slot is on, not whether it loaded: they read the same
      // whether the low tier fills or fails. Only the loaded flag and the status tell the two
      // outcomes apart.
      EXPECT_FALSE(*s.mediumFlag);
      EXPECT_TRUE(*s.lowFlag);
      EXPECT_EQ(Loads(AdNetwork::Primary, s.low), 1);
      EXPECT_EQ(Sim().Views(s.low), 1);
      EXPECT_FALSE(Sim().Visible(s.low));  // hidden until shown
      EXPECT_EQ(*s.loaded, lowFills);
      EXPECT_EQ(*s.status, lowFills ? AdsLoadingStatus::Loaded : s.lowFailureStatus);
      Seconds(2);
      EXPECT_EQ(Loads(AdNetwork::Primary, s.low), 1);  // no retries
      EXPECT_EQ(Loads(AdNetwork::Primary, s.medium), 1);
      // The frame lets the destroyed manager go before the next pass resets the statics and boots
      // another one.
      engine::Destroy(manager->gameObject());
      Frames(1);
    }
  }
}

TEST_F(AdsManagerTest, SmallBannersShowOnceEachAndHideTogether) {
  Boot();
  manager->ShowBanner();
  manager->ShowBanner();
  Frames(1);
  EXPECT_TRUE(Sim().Visible("banner-left-medium"));
  EXPECT_TRUE(Sim().Visible("banner-right-medium"));
  EXPECT_EQ(manager->SmallBanner_L_Medium_Ecpm->position(), AdPosition::TopLeft);
  EXPECT_EQ(manager->SmallBanner_R_Medium_Ecpm->position(), AdPosition::TopRight);
  // Each ShowBanner call logs its line for both sides even when the banner is already up, so two
  // calls give 2.
  EXPECT_EQ(lines->Debug("GR >> FirstBanner_Medium_Ecpm_Show"), 2);
  // The doubled underscore belongs to the logged text. The count depends on it.
  EXPECT_EQ(lines->Debug("GR >> SecondBanner_Medium__Ecpm_Show"), 2);
  manager->HideBanner();
  EXPECT_FALSE(Sim().Visible("banner-left-medium"));
  EXPECT_FALSE(Sim().Visible("banner-right-medium"));
  EXPECT_FALSE(Sim().Visible("rect-medium"));
}

TEST_F(AdsManagerTest, LowTierViewIsShownEvenBeforeItLoads) {
  Sim().SetFill(AdNetwork::Primary, "banner-left-medium", false);
  Boot(2);
  Sim().SetLatency(5);
  // The tier flag chooses the view to show, so the test stops here if the medium failure has not
  // yet moved the slot.
  ASSERT_TRUE(AdmobAdsManager::FirstBanner_Low_Ecpm);
  manager->Show_Left_SmallBanner();
  // Guards the two lines that follow, which go through this pointer.
  ASSERT_TRUE(manager->SmallBanner_L_Low_ECPM);
  EXPECT_TRUE(manager->SmallBanner_L_Low_ECPM->IsShown());
  EXPECT_FALSE(manager->SmallBanner_L_Medium_Ecpm->IsShown());
  EXPECT_EQ(lines->Debug("GR >> SmallBanner_First_ECPM_Show"), 1);
}

TEST_F(AdsManagerTest, RemovedAdsHideTheBannersAndShowNothing) {
  Boot();
  manager->ShowBanner();
  // Ads are removed while the small banners are on screen and the rectangle is not, so the checks
  // cover both taking down what was shown and refusing a new show.
  RemoveAds();
  manager->ShowBanner();
  manager->ShowMediumBanner(AdPosition::BottomLeft);
  EXPECT_FALSE(manager->SmallBanner_L_Medium_Ecpm->IsShown());
  EXPECT_FALSE(manager->SmallBanner_R_Medium_Ecpm->IsShown());
  EXPECT_FALSE(manager->MediumBannerMediumEcpm->IsShown());
}

TEST_F(AdsManagerTest, MediumBannerMovesWhereAskedAndReportsItsShowWithoutAView) {
  Boot();
  manager->ShowMediumBanner(AdPosition::BottomRight);
  EXPECT_TRUE(Sim().Visible("rect-medium"));
  // The position is given with each show call, and the view that Boot made takes it over.
  EXPECT_EQ(manager->MediumBannerMediumEcpm->position(), AdPosition::BottomRight);
  manager->HideMediumBannerEvent();
  EXPECT_FALSE(Sim().Visible("rect-medium"));
  EXPECT_EQ(lines->Debug("GR >> Admob:mediumBanner:Hide_M_Ecpm"), 1);

  // No view at all (no internet at start-up): the show call is still reported.
  engine::Destroy(manager->gameObject());
  Frames(1);
  // The order matters: the first manager goes, the statics are reset, the log is emptied so that
  // the count below belongs to the second manager alone, and the network is cut before Boot can
  // make a view.
  AdmobAdsManager::ResetStatics();
  lines->Clear();
  Net(engine::NetworkReachability::NotReachable);
  Boot();
  manager->ShowMediumBanner(AdPosition::BottomLeft);
  EXPECT_EQ(lines->Debug("GR >> Admob_MB_ShowCall_M_Ecpm"), 1);
}

// An already loaded medium view that later fails still moves the slot to
// its low tier, but no low request follows: its action was removed.
TEST_F(AdsManagerTest, LateMediumFailureLeavesTheSlotEmpty) {
  Boot();
  // Boot has already filled this view, so the failure is raised by hand. Its body is queued for
  // the main thread, and nothing changes until the next frame runs it.
  manager->MediumBannerMediumEcpm->onAdFailedToLoad.Invoke(engine::ads::AdError(3, "No fill."));
  Frames(1);
  // The slot now counts as low tier with no low view requested, so it is not ready and stays that
  // way here.
  EXPECT_TRUE(AdmobAdsManager::MediumBanner_Low_Ecpm);
  EXPECT_FALSE(manager->IsMediumBannerReady());
  EXPECT_EQ(Loads(AdNetwork::Primary, "rect-low"), 0);
  // The line carries the code and the message of the error passed above.
  EXPECT_EQ(lines->Debug("GR >> Admob:mediumBanner:NoInventory_M_Ecpm :: Code: 3, Message: No fill."), 1);
}

TEST_F(AdsManagerTest, BannerImpressionNamesTheTiersOwnUnit) {
  Sim().SetFill(AdNetwork::Primary, "banner-left-medium", false);
  Boot();
  // No frame is run before the event is read, because a paid handler sends it at once instead of
  // queueing it.
  ASSERT_EQ(Sim().ReportBannerPaid("banner-left-low", 42), "");
  const auto event = engine::AnalyticsSdk::LatestEvent("ad_impression");
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(std::get<std::string>(event->Find("ad_unit_name")->value), "banner-left-low");
  EXPECT_EQ(std::get<std::string>(event->Find("ad_format")->value), "Banner");
  // Banners send the value as a double, and std::get throws if the type changes. The app-open ad
  // sends an integer instead.
  EXPECT_EQ(std::get<double>(event->Find("value")->value), 42.0);
}

TEST_F(AdsManagerTest, MediumBannerContentOpeningIsReported) {
  Boot();
  // The rectangle is put on screen before the click, and the frames after it let the queued
  // handler write its line.
  manager->ShowMediumBanner(AdPosition::BottomLeft);
  ASSERT_EQ(Sim().ClickBanner("rect-medium"), "");
  Frames(2);
  EXPECT_EQ(lines->Debug("GR >> Admob_MB_Displayed_M_Ecpm"), 1);
}

}  // namespace
}  // namespace ads_test
