// The timed interstitial show: its waits are real time, so they run the same
// while the game is paused (time scale 0).
#include <optional>

#include "ads/AdsManagerFixture.h"
#include "ads/LoadingAds.h"
#include "loading/bars/LoadingProgress.h"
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
  // and the follow-up happened (real seconds since the call). The player
  // closes an ad as soon as it opens: while it is up no game frame runs.
  Timeline Watch(bool isLoading, bool isDelay, double seconds) {
    Timeline timeline;
    const double start = eng.time().unscaledTime;
    auto shows = [] {
      return Shows(AdNetwork::Primary, "interstitial") + Shows(AdNetwork::Secondary, "secondary-interstitial");
    };
    const int before = shows();
    manager->ShowInt([this, &timeline, start] { timeline.afterAt = eng.time().unscaledTime - start; }, isLoading,
                     isDelay);
    if (shows() > before) timeline.shownAt = 0;
    while (eng.time().unscaledTime - start < seconds) {
      eng.Frame();
      if (!timeline.shownAt && shows() > before) timeline.shownAt = eng.time().unscaledTime - start;
      if (auto ad = Sim().FullScreenAd(); ad && ad->opened) Act(PlayerAction::Close);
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
    EXPECT_EQ(Shows(AdNetwork::Primary, "interstitial"), 1);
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

// The overlay shows the ad 1 s after it opens when one was ready (3 s when
// not), runs its bar at 65 (20) percent a second, and the follow-up 0.1 s
// after the show.
TEST_F(ShowIntTest, LoadingOverlayTakesOverTheShowAndTheFollowUp) {
  struct Case {
    bool ready;
    double showAt;
    int fillRate;
  };
  for (const Case c : {Case{true, 1.0, 65}, Case{false, 3.0, 20}}) {
    SCOPED_TRACE(c.ready ? "ad ready" : "no ad ready");
    if (!manager) Boot();
    auto* overlay = engine::GameObject::Create("Loading");
    overlay->SetActive(false);
    auto* loadingAds = overlay->AddComponent<LoadingAds>();
    auto* bar = overlay->AddComponent<LoadingProgress>();
    loadingAds->handler = manager;
    loadingAds->progress = bar;
    manager->Loading = overlay;
    if (c.ready) Preload();
    const Timeline t = Watch(true, false, 6);
    EXPECT_FALSE(overlay->activeSelf()) << "the bar hides the overlay once it is full";
    EXPECT_EQ(loadingAds->isAdLoaded, c.ready);
    EXPECT_EQ(bar->multiplaxer, c.fillRate);
    ASSERT_TRUE(t.afterAt.has_value());
    EXPECT_NEAR(*t.afterAt, c.showAt + LoadingAds::kNextScreenDelay, 2 * kFrame);
    // Unready, the check's own request has filled by the time of the show.
    ASSERT_TRUE(t.shownAt.has_value());
    EXPECT_NEAR(*t.shownAt, c.showAt, 2 * kFrame);
    engine::Destroy(overlay);
    Frames(2);
  }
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
