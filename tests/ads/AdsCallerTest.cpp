// A panel's ad trigger: what it asks for as the panel shows, in which order,
// and that the medium banner goes when the panel does.
#include "ads/AdTriggersFixture.h"
#include "ads/AdsCaller.h"
#include "platform/engine/GameObject.h"

namespace ads_test {
namespace {

class AdsCallerTest : public AdTriggersTest {
 public:
  // Returns the caller on a panel that is still hidden. The object is deactivated before the
  // component is added, so the flags are in place when the test first shows the panel.
  AdsCaller* Panel(bool interstitial, bool mediumBanner) {
    panel = engine::GameObject::Create("Panel");
    panel->SetActive(false);
    auto* caller = panel->AddComponent<AdsCaller>();
    caller->UseIntersitial = interstitial;
    caller->UseBigBanner = mediumBanner;
    return caller;
  }
  engine::GameObject* panel = nullptr;
};

TEST_F(AdsCallerTest, ShownPanelAsksForTheInterstitialFirstThenTheMediumBanner) {
  BootFront();
  Panel(true, true);
  panel->SetActive(true);
  const int interstitial = ordered->IndexOf("Showwwwwwwwwwwww");
  const int readiness = ordered->IndexOf("From Check InterStitial");
  const int banner = ordered->IndexOf("Admob_MB_ShowCall_M_Ecpm");
  const int summary = ordered->IndexOf("UsingInter : TrueUseRecT :  True");
  // IndexOf gives -1 for a missing line. Checking the first index is enough for all four, since
  // each later one must be greater than the one before.
  ASSERT_GE(interstitial, 0);
  EXPECT_LT(interstitial, readiness);
  EXPECT_LT(readiness, banner);
  EXPECT_LT(banner, summary);
  EXPECT_TRUE(Sim().Visible("rect-medium"));
  Seconds(6);
  EXPECT_EQ(InterstitialShows(), 1) << "none was ready: shown at the second attempt";
}

TEST_F(AdsCallerTest, TheMediumBannerGoesWhenThePanelIsHiddenOrDestroyed) {
  BootFront();
  Panel(false, true);
  // The second round shows that hiding the panel leaves the banner fit to be shown again.
  for (int round = 0; round < 2; ++round) {
    panel->SetActive(true);
    EXPECT_TRUE(Sim().Visible("rect-medium"));
    panel->SetActive(false);
    EXPECT_FALSE(Sim().Visible("rect-medium"));
  }
  panel->SetActive(true);
  engine::Destroy(panel);
  Frames(1);
  EXPECT_FALSE(Sim().Visible("rect-medium"));
  EXPECT_EQ(InterstitialShows(), 0);
  EXPECT_EQ(ordered->Containing("Showwwwwwwwwwwww"), 0);
}

TEST_F(AdsCallerTest, AnInterstitialOnlyPanelLeavesTheMediumBannerAlone) {
  BootFront();
  // Shown from outside the panel, so it would vanish below if the caller hid a banner it had not
  // asked for.
  ADsShower::ShowRectBanner();
  Panel(true, false);
  panel->SetActive(true);
  EXPECT_EQ(ordered->Containing("UsingInter : TrueUseRecT :  False"), 1);
  panel->SetActive(false);
  EXPECT_TRUE(Sim().Visible("rect-medium"));
}

TEST_F(AdsCallerTest, DelayAndLoadingSettingsReachTheShowSequence) {
  BootFront();
  PreloadInterstitial();
  AdsCaller* caller = Panel(true, false);
  caller->UseDelay = true;
  panel->SetActive(true);
  // Stops 0.1 s short of the 2.5 s delay, about six frames; the next wait ends 0.1 s past it.
  Seconds(2.4);
  EXPECT_EQ(InterstitialShows(), 0) << "a ready ad waits 2.5 s with the delay";
  Seconds(0.2);
  EXPECT_EQ(InterstitialShows(), 1);

  // Through the ad-loading overlay: the sequence hands over to the overlay.
  auto* overlay = engine::GameObject::Create("Loading");
  overlay->SetActive(false);
  manager->Loading = overlay;
  caller->ShowLoading = true;
  // Called directly because the panel is already showing. The overlay was switched off first, so
  // only the sequence can have turned it on.
  caller->PlayIntersitial();
  EXPECT_TRUE(overlay->activeSelf());
}

}  // namespace
}  // namespace ads_test
