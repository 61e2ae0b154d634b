// The interstitial's tier flags and status through the waterfall: primary
// high tier, the secondary network on a primary failure, back to the primary
// tier on the next check, a secondary show or a close.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsManagerFixture.h"
#include "ads/AppOpenAdManager.h"

namespace ads_test {
namespace {

// Each scenario drives the interstitial through a list of steps and compares a snapshot of its
// state after every one. The snapshot holds the two tier flags, the load status and the number of
// waiting fallback actions, all read from static state that the manager and its ad callbacks
// share. Play boots the manager, checks the starting state and then runs the steps in order, so
// each expectation builds on the steps before it. Small step builders set the simulated fill, act
// as the player or join two steps. Checks on log lines, requests and shows follow once the list
// has run.
struct Tier {
  bool high;
  bool unity;
  AdsLoadingStatus status;
  size_t actions;  // Int_Unity
};

// Turning the whole state into one string lets a single comparison cover all four values, and a
// failure prints both sides in full. The flags print as 1 or 0 and the status as its enum number.
std::string Describe(const Tier& t) {
  return "(" + std::to_string(t.high) + ", " + std::to_string(t.unity) + ") status " +
         std::to_string(static_cast<int>(t.status)) + " actions " + std::to_string(t.actions);
}

// All four values are static, so the snapshot needs no manager. It has to be taken right after a
// step, because the next frame may change it.
Tier Now() {
  return {AdmobAdsManager::Interstitial_HighEcpm, AdmobAdsManager::UnityAds, Handler::iAdStatus,
          AdmobAdsManager::Int_Unity.Count()};
}

using Step = std::function<void(AdsManagerTest&)>;
// The step runs first and the state is compared afterwards; the text only labels a failure.
struct Checked {
  const char* what;
  Step step;
  Tier expect;
};

void Check(AdsManagerTest& t) { t.manager->CheckInterstitialAdReady(); }
// Two frames, not one: a primary failure is seen in the first, and the fill of the secondary
// request it triggers by the second. A test that wants the state in between runs a single frame
// itself.
void Frame(AdsManagerTest& t) { t.Frames(2); }
void Show(AdsManagerTest& t) { t.manager->ShowInterstitialAd(); }
// Nothing changes when this is called. The fill is set when the returned step runs, which is after
// Play has booted the manager.
Step Fill(AdNetwork network, bool fill) {
  return [network, fill](AdsManagerTest&) {
    Sim().SetFill(network, network == AdNetwork::Primary ? "interstitial" : "secondary-interstitial", fill);
  };
}
// Runs a before b on the same test. The order matters for pairs such as Then(Fill(...), Check),
// where the fill must be set before the request goes out.
Step Then(Step a, Step b) {
  return [a, b](AdsManagerTest& t) {
    a(t);
    b(t);
  };
}
// The two frames after the action give its callbacks time to reach the manager before the state is
// compared.
Step Player(PlayerAction action) {
  return [action](AdsManagerTest& t) {
    t.Act(action);
    t.Frames(2);
  };
}

constexpr auto NotLoaded = AdsLoadingStatus::NotLoaded;
constexpr auto Loading = AdsLoadingStatus::Loading;
constexpr auto Loaded = AdsLoadingStatus::Loaded;
constexpr auto NoInventory = AdsLoadingStatus::NoInventory;

// Boots the manager itself, so callers must not boot first. The starting state shows that booting
// asks for no interstitial. A wrong start ends only this function, and the caller's remaining
// checks still run; a wrong step is reported and the later steps go on.
void Play(AdsManagerTest& t, const std::vector<Checked>& steps) {
  t.Boot();
  ASSERT_EQ(Describe(Now()), Describe({true, false, NotLoaded, 0}));
  for (const auto& s : steps) {
    s.step(t);
    EXPECT_EQ(Describe(Now()), Describe(s.expect)) << "after " << s.what;
  }
}

TEST_F(AdsManagerTest, PrimaryFillStaysOnThePrimaryTier) {
  // The check leaves one fallback action waiting, and the primary fill clears it: the count goes
  // from 1 to 0.
  Play(*this, {{"check", Check, {true, false, Loading, 1}}, {"primary loaded", Frame, {true, false, Loaded, 0}}});
  EXPECT_TRUE(manager->IsInterstitialAdReady());
  EXPECT_EQ(lines->Debug("GR >> Admob_iAd_LoadRequest_H_Ecpm"), 1);
  EXPECT_EQ(lines->Debug("GR >> Admob_iAd_Loaded_H_Ecpm"), 1);
}

TEST_F(AdsManagerTest, PrimaryFailureFallsToTheSecondaryNetworkAndTheCheckComesBack) {
  Play(*this, {{"check", Then(Fill(AdNetwork::Primary, false), Check), {true, false, Loading, 1}},
               // The failure switches and runs the hook: the action stays behind.
               {"primary failed", [](AdsManagerTest& t) { t.Frames(1); }, {false, true, NoInventory, 1}},
               {"secondary loaded", Frame, {false, true, Loaded, 1}},
               {"check again", Then(Fill(AdNetwork::Primary, true), Check), {true, true, Loading, 2}},
               {"second primary loaded", Frame, {true, false, Loaded, 0}}});
  // Only the first failure reached the secondary network. The second check queued another action,
  // but the primary fill dropped both before they could run.
  EXPECT_EQ(Loads(AdNetwork::Secondary, "secondary-interstitial"), 1);
  // Two handler sets on the one object: the fill is reported twice.
  EXPECT_EQ(lines->Debug("GR >> Admob_iAd_Loaded_H_Ecpm"), 2);
  EXPECT_EQ(lines->Debug("GR >> Admob_iAd_NoInventery_H_Ecpm"), 1);
  EXPECT_EQ(lines->Debug("GR >> Load_Unity_Int"), 1);
}

TEST_F(AdsManagerTest, SecondPrimaryFailureOnTheSameObjectAsksTheSecondaryNetworkTwice) {
  Play(*this, {{"check", Then(Fill(AdNetwork::Primary, false), Check), {true, false, Loading, 1}},
               {"primary failed, secondary loaded", Frame, {false, true, Loaded, 1}},
               {"check again", Check, {true, true, Loading, 2}},
               {"second primary failed", Frame, {false, true, Loaded, 2}}});
  // One request comes from the first failure and two from the second, when two actions are
  // waiting. Running the hook removes nothing, so the count stays at 2 afterwards.
  EXPECT_EQ(Loads(AdNetwork::Secondary, "secondary-interstitial"), 3);
}

// The status falls to NotLoaded as soon as the show has started, not when the ad closes, so an ad
// on screen can't be offered a second time.
TEST_F(AdsManagerTest, PrimaryShowAndCloseLeaveAFreshUnloadedObject) {
  Play(*this, {{"check", Check, {true, false, Loading, 1}},
               {"loaded",
                Then(Frame, [](AdsManagerTest&) { AppOpenAdManager::isInterstialAdPresent = false; }),
                {true, false, Loaded, 0}},
               {"show, opening", Then(Show, Frame), {true, false, NotLoaded, 0}},
               {"closed", Player(PlayerAction::Close), {true, false, NotLoaded, 0}}});
  EXPECT_EQ(Shows(AdNetwork::Primary, "interstitial"), 1);
  // The flag was cleared in the loaded step, so a true value here must come from the show.
  EXPECT_TRUE(AppOpenAdManager::isInterstialAdPresent);
  EXPECT_FALSE(manager->IsInterstitialAdReady());
  EXPECT_EQ(Loads(AdNetwork::Primary, "interstitial"), 1);  // a close asks for nothing
  EXPECT_EQ(lines->Debug("GR >> Admob_iAd_WillDisplay_H_Ecpm"), 1);
  EXPECT_EQ(lines->Debug("GR >> Admob_iAd_Displayed_H_Ecpm"), 1);
  EXPECT_EQ(lines->Debug("GR >> Admob_iAd_Closed_H_Ecpm"), 1);
}

TEST_F(AdsManagerTest, SecondaryShowCompletionReturnsToThePrimaryTier) {
  // The secondary show leaves flags and status alone until it completes. Completion then restores
  // the primary tier and marks the slot NotLoaded, while the action from the first check stays,
  // since no primary fill has cleared it.
  Play(*this, {{"check", Then(Fill(AdNetwork::Primary, false), Check), {true, false, Loading, 1}},
               {"on the secondary network", Frame, {false, true, Loaded, 1}},
               {"secondary show starts", Then(Show, Frame), {false, true, Loaded, 1}},
               {"watched", Player(PlayerAction::Watch), {true, false, NotLoaded, 1}}});
  EXPECT_EQ(Shows(AdNetwork::Secondary, "secondary-interstitial"), 1);
  EXPECT_EQ(lines->Engine("Ad_completed"), 1);
}

// For the interstitial a skipped secondary ad counts as completed; no reward depends on the
// difference here, unlike with the rewarded video.
TEST_F(AdsManagerTest, SecondaryCompletionIsTheSameWhenSkipped) {
  Play(*this, {{"check", Then(Fill(AdNetwork::Primary, false), Check), {true, false, Loading, 1}},
               {"on the secondary network", Frame, {false, true, Loaded, 1}},
               {"show", Then(Show, Frame), {false, true, Loaded, 1}},
               {"skipped", Player(PlayerAction::Skip), {true, false, NotLoaded, 1}}});
}

// A failed secondary load counts like a fill; the show then fails and puts
// the slot back on the primary tier.
TEST_F(AdsManagerTest, SecondaryLoadFailureLooksLikeAFillUntilTheShowFails) {
  Play(*this, {{"check",
                Then(Then(Fill(AdNetwork::Primary, false), Fill(AdNetwork::Secondary, false)), Check),
                {true, false, Loading, 1}},
               {"both failed",
                Then(Frame, [](AdsManagerTest&) { AppOpenAdManager::isInterstialAdPresent = false; }),
                {false, true, Loaded, 1}},
               {"secondary show fails", Then(Show, Frame), {true, false, Loaded, 1}}});
  // This counts requests to show, so it is 1 although no ad appeared.
  EXPECT_EQ(Shows(AdNetwork::Secondary, "secondary-interstitial"), 1);
  // Marked as shown although the secondary network had nothing to show.
  EXPECT_TRUE(AppOpenAdManager::isInterstialAdPresent);
  // The load and the show each report their own error once. Only the start of each message is
  // compared, and the text after the last dash is left open.
  EXPECT_EQ(lines->EngineContaining("Error loading Ad Unit: secondary-interstitial - NO_FILL - "), 1);
  EXPECT_EQ(lines->EngineContaining("Error showing Ad Unit secondary-interstitial: NOT_READY - "), 1);
}

TEST_F(AdsManagerTest, PendingPrimaryRequestHidesALoadedSecondaryAd) {
  Play(*this, {{"check", Then(Fill(AdNetwork::Primary, false), Check), {true, false, Loading, 1}},
               {"secondary loaded", Frame, {false, true, Loaded, 1}}});
  // The delay is set after the secondary ad has loaded and before the new check. The primary
  // request is then still pending through the show and the two frames, and both tier flags are on.
  // In that state the show picks neither network.
  Sim().SetLatency(1);
  Sim().SetFill(AdNetwork::Primary, "interstitial", true);
  Check(*this);
  Show(*this);
  Frames(2);
  EXPECT_EQ(Sim().Showing(), "none");
  EXPECT_EQ(Shows(AdNetwork::Secondary, "secondary-interstitial"), 0);
}

TEST_F(AdsManagerTest, NothingLoadedMeansNothingShownAndNothingRequested) {
  Boot();
  // Cleared first, so the last check proves that a show with nothing loaded doesn't set it.
  AppOpenAdManager::isInterstialAdPresent = false;
  Show(*this);
  Frames(2);
  EXPECT_EQ(Shows(AdNetwork::Primary, "interstitial"), 0);
  EXPECT_EQ(Loads(AdNetwork::Primary, "interstitial"), 0);
  EXPECT_FALSE(AppOpenAdManager::isInterstialAdPresent);
}

TEST_F(AdsManagerTest, RemovedAdsStopTheInterstitialButTheCheckStillAsks) {
  Boot();
  RemoveAds();
  // With ads removed the check reports not ready and writes its line, but no request reaches the
  // primary network.
  EXPECT_FALSE(manager->CheckInterstitialAdReady());
  EXPECT_EQ(lines->Engine("Inter not loaded From Check InterStitial"), 1);
  Frames(2);
  EXPECT_EQ(Loads(AdNetwork::Primary, "interstitial"), 0);
  // Even with an ad loaded before the purchase, nothing is shown.
  store.SetInt("RemoveAds", 0);
  manager->LoadInterstitialAd();
  Frames(2);
  // The purchase comes back after the ad has loaded, which shows that the show tests it for itself
  // and doesn't rely on the load having been refused.
  RemoveAds();
  Show(*this);
  Frames(2);
  EXPECT_EQ(Shows(AdNetwork::Primary, "interstitial"), 0);
}

TEST_F(AdsManagerTest, InterstitialImpressionIsReportedUnscaledWithTheObjectName) {
  Boot();
  Check(*this);
  Frames(2);
  Show(*this);
  Frames(2);
  // The paid report belongs to the ad on screen, so the ad must have been shown and given its
  // frames first.
  ASSERT_EQ(Sim().ReportPaid(1234567), "");
  const auto event = engine::AnalyticsSdk::LatestEvent("ad_impression");
  ASSERT_TRUE(event.has_value());
  std::vector<std::string> names;
  for (const auto& p : event->parameters) names.push_back(p.name);
  // Names are compared as an ordered list, so an added, missing or reordered parameter fails the
  // test.
  EXPECT_EQ(names,
            (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
  EXPECT_EQ(std::get<std::string>(event->Find("ad_platform")->value), "admob");
  EXPECT_EQ(std::get<std::string>(event->Find("ad_source")->value), "admob");
  EXPECT_EQ(std::get<std::string>(event->Find("ad_unit_name")->value), "interstitial");
  // The format parameter carries the name of the manager's game object, not a kind of ad.
  EXPECT_EQ(std::get<std::string>(event->Find("ad_format")->value), "AdsManager");
  // The reported amount passes through undivided and only becomes a double: 1234567 gives
  // 1234567.0.
  EXPECT_EQ(std::get<double>(event->Find("value")->value), 1234567.0);
  EXPECT_EQ(std::get<std::string>(event->Find("currency")->value), "USD");
}

}  // namespace
}  // namespace ads_test
