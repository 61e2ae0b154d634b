// The timed interstitial show: its waits are real time, so they run the same
// while the game is paused (time scale 0).
#include <optional>

#include "ads/AdsManagerFixture.h"
#include "ads/LoadingAds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace ads_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Timeline {
  std::optional<double> shownAt;
  std::optional<double> afterAt;
};

class ShowIntTest : public AdsManagerTest {
 public:
  // Runs ShowInt and watches for `seconds`, returning when the show request
  // and the follow-up happened (real seconds since the call).
  Timeline Watch(bool isLoading, bool isDelay, double seconds) {
    Timeline timeline;
    const double start = eng.time().unscaledTime;
    manager->ShowInt([this, &timeline, start] { timeline.afterAt = eng.time().unscaledTime - start; }, isLoading,
                     isDelay);
    auto shows = [] {
      return Shows(AdNetwork::Primary, "interstitial") + Shows(AdNetwork::Secondary, "secondary-interstitial");
    };
    if (shows() > 0) timeline.shownAt = 0;
    while (eng.time().unscaledTime - start < seconds) {
      eng.Frame();
      if (!timeline.shownAt && shows() > 0) timeline.shownAt = eng.time().unscaledTime - start;
    }
    return timeline;
  }
  void Preload() {
    manager->LoadInterstitialAd();
    Seconds(Sim().latency() + 0.1);
    ASSERT_TRUE(manager->IsInterstitialAdReady());
  }
};

TEST_F(ShowIntTest, WaitsAreRealTimeAndFollowReadinessAndDelay) {
  struct Case {
    bool preloaded;
    bool isDelay;
    double shownAt;
    double afterAt;
  };
  const Case cases[] = {
      {true, false, 0.0, 0.5},
      {true, true, 2.5, 3.0},
      {false, false, 5.0, 5.5},
      {false, true, 5.0, 5.5},  // an unready ad never gets the extra 2.5 s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.preloaded ? "loaded" : "not loaded") + (c.isDelay ? ", delay" : ""));
    engine::ads::AdSimulation::ResetStatics();
    AdmobAdsManager::ResetStatics();
    Boot();
    Sim().SetLatency(0.5);
    if (c.preloaded) Preload();
    engine::Time::SetTimeScale(0);
    Frames(1);
    const Timeline t = Watch(false, c.isDelay, 7);
    ASSERT_TRUE(t.shownAt.has_value());
    ASSERT_TRUE(t.afterAt.has_value());
    EXPECT_NEAR(*t.shownAt, c.shownAt, 2 * kFrame);
    EXPECT_NEAR(*t.afterAt, c.afterAt, 2 * kFrame);
    EXPECT_EQ(manager->isIAdLoaded, c.preloaded);
    EXPECT_EQ(Sim().Showing(), "interstitial");
    Act(PlayerAction::Close);
    engine::Time::SetTimeScale(1);
    engine::Destroy(manager->gameObject());
    Frames(1);
  }
}

TEST_F(ShowIntTest, AnUnloadedAdIsShownFiveSecondsLaterOnlyIfItLoadedMeanwhile) {
  Boot();
  Sim().SetLatency(6);
  const Timeline t = Watch(false, false, 6);
  EXPECT_FALSE(t.shownAt.has_value());
  ASSERT_TRUE(t.afterAt.has_value());
  EXPECT_NEAR(*t.afterAt, 5.5, 2 * kFrame);
  EXPECT_EQ(Loads(AdNetwork::Primary, "interstitial"), 1);
}

// A primary failure within the five seconds moves the flags to the secondary
// network, so the attempt goes there.
TEST_F(ShowIntTest, PrimaryFailureDuringTheWaitShowsTheSecondaryAd) {
  Boot();
  Sim().SetLatency(0.5);
  Sim().SetFill(AdNetwork::Primary, "interstitial", false);
  const Timeline t = Watch(false, false, 6);
  ASSERT_TRUE(t.shownAt.has_value());
  EXPECT_NEAR(*t.shownAt, 5.0, 2 * kFrame);
  EXPECT_EQ(Shows(AdNetwork::Secondary, "secondary-interstitial"), 1);
}

TEST_F(ShowIntTest, LoadingOverlayTakesOverTheShowAndTheFollowUp) {
  Boot();
  auto* overlay = engine::GameObject::Create("Loading");
  auto* loadingAds = overlay->AddComponent<LoadingAds>();
  overlay->SetActive(false);
  manager->Loading = overlay;
  Preload();
  const Timeline t = Watch(true, false, 6);
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_TRUE(loadingAds->isAdLoaded);
  EXPECT_FALSE(t.shownAt.has_value());
  EXPECT_FALSE(t.afterAt.has_value());
  ASSERT_TRUE(LoadingAds::Notify);
  LoadingAds::Notify();
  EXPECT_TRUE(t.afterAt.has_value());
}

TEST_F(ShowIntTest, LoadingOverlayLearnsThatNothingWasReady) {
  Boot();
  auto* overlay = engine::GameObject::Create("Loading");
  auto* loadingAds = overlay->AddComponent<LoadingAds>();
  loadingAds->isAdLoaded = true;
  overlay->SetActive(false);
  manager->Loading = overlay;
  Watch(true, false, 0.1);
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_FALSE(loadingAds->isAdLoaded);
  EXPECT_EQ(Loads(AdNetwork::Primary, "interstitial"), 1);  // the check asked for one
}

TEST_F(ShowIntTest, PlainPlaceholderOverlayIsOnlyActivated) {
  Boot();
  auto* overlay = engine::GameObject::Create("Loading");
  overlay->SetActive(false);
  manager->Loading = overlay;
  const Timeline t = Watch(true, false, 6);
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_FALSE(t.shownAt.has_value());
  EXPECT_FALSE(t.afterAt.has_value());
}

}  // namespace
}  // namespace ads_test
