/*
 * Drives four kinds of full-screen ad through load, show and the player's act, and compares the
 * exact reports that come back. Small adapters give the kinds one interface: each asks for its ad
 * in its constructor and turns the callbacks into words in a shared ThreadJournal. The tests
 * advance the engine with Frames, act as the player through the simulation, and read the journal
 * with Take, which also empties it, so each comparison covers only what happened since the last
 * one. The table-driven test holds the common path, and the tests after it hold the rules on
 * refusals, payment and destruction.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AdsTestSupport.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"

using namespace engine::ads;
using adsdk_test::AdsFixture;
using adsdk_test::ThreadJournal;

namespace {

// One ad of each kind behind one face, its reports written to a journal.
class AnyAd {
 public:
  // Make returns adapters as pointers to this base, so deleting one through unique_ptr needs the
  // virtual destructor.
  virtual ~AnyAd() = default;
  virtual void Show() = 0;
  virtual bool Loaded() = 0;
};

class AnyInterstitial : public AnyAd {
 public:
  // The handlers keep a reference to the journal, so the journal must outlive the ad. The tests
  // declare it first, which destroys it last. Handlers are bound before LoadAd, so no report can
  // come before they are in place.
  explicit AnyInterstitial(ThreadJournal& j) : ad("interstitial") {
    ad.onAdOpening += [&j] { j.Add("opening"); };
    ad.onAdFailedToShow += [&j](const AdError& e) { j.Add("failedToShow:" + std::to_string(e.GetCode())); };
    ad.onAdClosed += [&j] { j.Add("closed"); };
    ad.onPaidEvent += [&j](const AdValue& v) { j.Add("paid:" + std::to_string(v.value)); };
    ad.LoadAd(AdRequest::Default());
  }
  void Show() override { ad.Show(); }
  bool Loaded() override { return ad.IsLoaded(); }
  InterstitialAd ad;
};

class AnyRewarded : public AnyAd {
 public:
  // A reward is reported twice over, by the event bound here as "earned" and by the callback given
  // to Show as "reward". A watched ad therefore journals "earned reward closed", which pins the
  // event before the callback.
  explicit AnyRewarded(ThreadJournal& j) : ad("rewarded"), journal(j) {
    ad.onAdOpening += [&j] { j.Add("opening"); };
    ad.onAdFailedToShow += [&j](const AdError& e) { j.Add("failedToShow:" + std::to_string(e.GetCode())); };
    ad.onUserEarnedReward += [&j](const Reward&) { j.Add("earned"); };
    ad.onAdClosed += [&j] { j.Add("closed"); };
    ad.onPaidEvent += [&j](const AdValue& v) { j.Add("paid:" + std::to_string(v.value)); };
    ad.LoadAd(AdRequest::Default());
  }
  void Show() override {
    ad.Show([this](const Reward&) { journal.Add("reward"); });
  }
  bool Loaded() override { return ad.IsLoaded(); }
  RewardedAd ad;
  // Kept as a member because Show needs the journal after the constructor has returned.
  ThreadJournal& journal;
};

// The rewarded interstitial and the app-open ad share the presenting events.
template <typename Ad>
void JournalPresenting(Ad& ad, ThreadJournal& j) {
  // Called only once a load has delivered an ad, since these two kinds have no object to bind to
  // before that.
  ad.onAdDidPresentFullScreenContent += [&j] { j.Add("presented"); };
  ad.onAdDidRecordImpression += [&j] { j.Add("impression"); };
  ad.onAdFailedToPresentFullScreenContent +=
      [&j](const AdError& e) { j.Add("failedToPresent:" + std::to_string(e.GetCode())); };
  ad.onAdDidDismissFullScreenContent += [&j] { j.Add("dismissed"); };
  ad.onPaidEvent += [&j](const AdValue& v) { j.Add("paid:" + std::to_string(v.value)); };
}

class AnyRewardedInterstitial : public AnyAd {
 public:
  explicit AnyRewardedInterstitial(ThreadJournal& j) : journal(j) {
    // The static Load hands the ad over later, through a callback that captures this. The adapter
    // must therefore stay alive and at the same address until the answer has come; until then ad
    // is null.
    RewardedInterstitialAd::Load("rewarded-interstitial", AdRequest::Default(),
                                 [this](std::shared_ptr<RewardedInterstitialAd> loaded, const std::optional<AdError>&) {
                                   ad = std::move(loaded);
                                   // A load without fill delivers a null pointer, so there is
                                   // nothing to bind to.
                                   if (ad) JournalPresenting(*ad, journal);
                                 });
  }
  void Show() override {
    // Dereferences ad without a check, so callers must have seen Loaded() return true first.
    ad->Show([this](const Reward&) { journal.Add("reward"); });
  }
  // The null test covers both the time before the answer and a refused load, so Loaded can be
  // asked at any moment.
  bool Loaded() override { return ad && ad->CanShowAd(); }
  std::shared_ptr<RewardedInterstitialAd> ad;
  ThreadJournal& journal;
};

class AnyAppOpen : public AnyAd {
 public:
  explicit AnyAppOpen(ThreadJournal& j) : journal(j) {
    AppOpenAd::Load("app-open", engine::ScreenOrientation::LandscapeLeft, AdRequest::Default(),
                    [this](std::shared_ptr<AppOpenAd> loaded, const std::optional<AdError>&) {
                      ad = std::move(loaded);
                      if (ad) JournalPresenting(*ad, journal);
                    });
  }
  // An app-open ad earns no reward, so Show takes no callback here. As with the rewarded
  // interstitial, ad must already be loaded.
  void Show() override { ad->Show(); }
  bool Loaded() override { return ad && ad->CanShowAd(); }
  std::shared_ptr<AppOpenAd> ad;
  ThreadJournal& journal;
};

enum class Kind { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

std::unique_ptr<AnyAd> Make(Kind kind, ThreadJournal& journal) {
  switch (kind) {
    case Kind::Interstitial: return std::make_unique<AnyInterstitial>(journal);
    case Kind::Rewarded: return std::make_unique<AnyRewarded>(journal);
    case Kind::RewardedInterstitial: return std::make_unique<AnyRewardedInterstitial>(journal);
    case Kind::AppOpen: return std::make_unique<AnyAppOpen>(journal);
  }
  // Reached only for a value outside the enumerators, as each of them returns from the switch.
  return nullptr;
}

struct LifecycleCase {
  // Each row is one ad kind combined with one act of the player. In the Fail rows opened stays
  // empty and is not read, because the test takes its other branch for them.
  Kind kind;
  PlayerAction action;
  std::string opened;  // reports of the frame after the show
  std::string acted;   // reports of the player's act
  std::string showingAfter;
};

// Builds the word the adapters write for a refused show, for example "failedToShow:" followed by
// the number of ShowFailed.
std::string Failed(const char* event) { return std::string(event) + ":" + std::to_string(AdErrorCode::ShowFailed); }

class FullScreenLifecycleTest : public AdsFixture, public ::testing::WithParamInterface<LifecycleCase> {};

// A failure has to be injected before the first frame after Show, while the other acts are tried
// on an ad that has opened. That is why the two branches step the frames differently.
TEST_P(FullScreenLifecycleTest, ShowsUntilThePlayerActs) {
  const auto& c = GetParam();
  ThreadJournal journal;
  auto ad = Make(c.kind, journal);
  // Thirty frames of 1/60 s cover the default latency of 0.5 s.
  Frames(30);
  // Must be an assertion that stops the test: two of the adapters would dereference a null pointer
  // in Show if the load had not been answered.
  ASSERT_TRUE(ad->Loaded());
  journal.Take();

  ad->Show();
  // The ad stops counting as loaded as soon as Show returns, before any opening has been reported.
  EXPECT_FALSE(ad->Loaded());
  if (c.action == PlayerAction::Fail) {
    // PlayerActs returns an empty string when the act was carried out, and otherwise the reason
    // why not.
    EXPECT_EQ(simulation().PlayerActs(PlayerAction::Fail), "");
    EXPECT_EQ(journal.Take(), c.acted);
    // The opening would come in the first frame after Show, so two quiet frames show that the
    // failure cancelled it.
    Frames(2);
    EXPECT_EQ(journal.Take(), "");  // no opening after a failure
    EXPECT_TRUE(ad->Loaded());      // the unshown ad can be offered again
  } else {
    EXPECT_EQ(journal.Take(), "");  // nothing inside the call
    Frames(1);
    EXPECT_EQ(journal.Take(), c.opened);
    Frames(120);
    EXPECT_EQ(journal.Take(), "");  // stays until the player acts
    EXPECT_NE(simulation().Showing(), "none");
    EXPECT_EQ(simulation().PlayerActs(c.action), "");
    EXPECT_EQ(journal.Take(), c.acted);
  }
  EXPECT_EQ(simulation().Showing(), c.showingAfter);
}

const std::string kInterOpen = "opening", kPresent = "presented impression";

// Watch differs from Close only for the two rewarded kinds. For an interstitial or an app-open ad,
// both acts give the same single closing report.
INSTANTIATE_TEST_SUITE_P(
    KindsAndActions, FullScreenLifecycleTest,
    ::testing::Values(
        LifecycleCase{Kind::Interstitial, PlayerAction::Close, kInterOpen, "closed", "none"},
        LifecycleCase{Kind::Interstitial, PlayerAction::Watch, kInterOpen, "closed", "none"},
        LifecycleCase{Kind::Interstitial, PlayerAction::Fail, "", Failed("failedToShow"), "none"},
        LifecycleCase{Kind::Rewarded, PlayerAction::Close, kInterOpen, "closed", "none"},
        LifecycleCase{Kind::Rewarded, PlayerAction::Watch, kInterOpen, "earned reward closed", "none"},
        LifecycleCase{Kind::Rewarded, PlayerAction::Fail, "", Failed("failedToShow"), "none"},
        LifecycleCase{Kind::RewardedInterstitial, PlayerAction::Close, kPresent, "dismissed", "none"},
        LifecycleCase{Kind::RewardedInterstitial, PlayerAction::Watch, kPresent, "reward dismissed", "none"},
        LifecycleCase{Kind::RewardedInterstitial, PlayerAction::Fail, "", Failed("failedToPresent"), "none"},
        LifecycleCase{Kind::AppOpen, PlayerAction::Close, kPresent, "dismissed", "none"},
        LifecycleCase{Kind::AppOpen, PlayerAction::Watch, kPresent, "dismissed", "none"},
        LifecycleCase{Kind::AppOpen, PlayerAction::Fail, "", Failed("failedToPresent"), "none"}));

class FullScreenRulesTest : public AdsFixture {};

// Goes through three refusals, each with its own code: never loaded, another ad on screen, and
// already used. The words in the shared journal do not name their ad, so Showing and Loaded tell
// which of the two was affected.
TEST_F(FullScreenRulesTest, OnlyALoadedUnshownAdShowsAndOneAtATime) {
  ThreadJournal journal;
  AnyInterstitial first(journal);
  AnyRewarded second(journal);
  InterstitialAd unloaded("never-loaded");
  unloaded.onAdFailedToShow += [&](const AdError& e) { journal.Add("unloaded:" + std::to_string(e.GetCode())); };
  Frames(30);

  unloaded.Show();
  Frames(1);
  EXPECT_EQ(journal.Take(), "unloaded:" + std::to_string(AdErrorCode::AdNotReady));
  EXPECT_EQ(simulation().Showing(), "none");

  first.Show();
  second.Show();  // the first is on screen
  Frames(1);
  EXPECT_EQ(journal.Take(), "opening failedToShow:" + std::to_string(AdErrorCode::AlreadyShowing));
  EXPECT_EQ(simulation().Showing(), "interstitial");
  // Being refused because the screen is taken does not use the ad up, so it is still loaded.
  EXPECT_TRUE(second.Loaded());
  EXPECT_EQ(simulation().PlayerActs(PlayerAction::Close), "");
  journal.Take();

  first.Show();  // shown once already
  Frames(1);
  EXPECT_EQ(journal.Take(), "failedToShow:" + std::to_string(AdErrorCode::AdAlreadyUsed));
  // The counter counts calls to Show, not ads that opened. The interstitial has 2, one opened and
  // one refused, and the other two units have 1 each although neither appeared.
  EXPECT_EQ(simulation().Shows(AdNetwork::Primary, "interstitial"), 2);
  EXPECT_EQ(simulation().Shows(AdNetwork::Primary, "rewarded"), 1);
  EXPECT_EQ(simulation().Shows(AdNetwork::Primary, "never-loaded"), 1);
}

TEST_F(FullScreenRulesTest, PlayerActsExplainWhatCannotBeDone) {
  ThreadJournal journal;
  AnyInterstitial ad(journal);
  Frames(30);
  EXPECT_EQ(simulation().PlayerActs(PlayerAction::Close), "no full-screen ad is on screen");
  ad.Show();
  Frames(1);
  // Fail stands for a show that never opens, so it is refused once the opening frame has passed.
  EXPECT_EQ(simulation().PlayerActs(PlayerAction::Fail), "the ad on screen has already opened");
  EXPECT_EQ(simulation().PlayerActs(PlayerAction::Skip), "skip and unknown apply to the secondary network's ads only");
  // Refused acts change nothing, so the ad is still on screen.
  EXPECT_EQ(simulation().Showing(), "interstitial");
}

// The player acts with no frame between, so the opening has not been reported yet. PlayerActs
// delivers it first and then the rest, and the two frames afterwards show that it does not come a
// second time.
TEST_F(FullScreenRulesTest, ActingBeforeTheOpeningReportsTheOpeningFirst) {
  ThreadJournal journal;
  AnyRewarded ad(journal);
  Frames(30);
  ad.Show();
  EXPECT_EQ(simulation().PlayerActs(PlayerAction::Watch), "");
  EXPECT_EQ(journal.Take(), "opening earned reward closed");
  Frames(2);
  EXPECT_EQ(journal.Take(), "");
}

TEST_F(FullScreenRulesTest, PaidEventsComeFromTheAdOnScreenOnTheWorkerThread) {
  ThreadJournal journal;
  AnyInterstitial ad(journal);
  Frames(30);
  EXPECT_EQ(simulation().ReportPaid(7), "no full-screen ad is on screen");
  ad.Show();
  Frames(1);
  journal.Take();
  EXPECT_EQ(simulation().ReportPaid(1234567), "");
  // Read before Take empties the journal. The size is asserted before threads[0] is used.
  const auto threads = journal.Threads();
  EXPECT_EQ(journal.Take(), "paid:1234567");
  ASSERT_EQ(threads.size(), 1u);
  EXPECT_EQ(threads[0], simulation().WorkerThreadId());
}

TEST_F(FullScreenRulesTest, AnAutomaticPaidValueIsReportedAtEachImpression) {
  // Set before the show, so the payment follows the impression without a call to ReportPaid.
  simulation().SetAutoPaidValue(1500);
  ThreadJournal journal;
  AnyAppOpen ad(journal);
  Frames(30);
  ad.Show();
  Frames(1);
  EXPECT_EQ(journal.Take(), "presented impression paid:1500");
}

TEST_F(FullScreenRulesTest, AStaticLoadWithoutFillGivesNoAdAndTheError) {
  simulation().SetFill(AdNetwork::Primary, "rewarded-interstitial", false);
  // Without this flag the test would pass even if the callback never ran, because the other checks
  // are inside it.
  bool called = false;
  RewardedInterstitialAd::Load("rewarded-interstitial", AdRequest::Default(),
                               [&](std::shared_ptr<RewardedInterstitialAd> ad, const std::optional<AdError>& error) {
                                 called = true;
                                 EXPECT_EQ(ad, nullptr);
                                 ASSERT_TRUE(error.has_value());
                                 EXPECT_EQ(error->GetCode(), AdErrorCode::NoFill);
                                 EXPECT_EQ(error->ToString(), "Code: 3, Message: No fill.");
                               });
  Frames(30);
  EXPECT_TRUE(called);
}

// Destroying the ad silences its handlers but does not clear the screen. PlayerActs still
// succeeds, which it would not with no ad showing, and only then is the screen free again.
TEST_F(FullScreenRulesTest, ADestroyedAdOnScreenLeavesQuietly) {
  ThreadJournal journal;
  AnyAppOpen ad(journal);
  Frames(30);
  ad.Show();
  ad.ad->Destroy();
  Frames(1);
  EXPECT_EQ(simulation().PlayerActs(PlayerAction::Close), "");
  EXPECT_EQ(journal.Take(), "");
  EXPECT_TRUE(ad.ad->IsDestroyed());
  EXPECT_EQ(simulation().Showing(), "none");
}

}  // namespace
