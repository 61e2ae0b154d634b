/*
 * Drives the full-screen ad card through real ad objects: interstitial, app-open and both rewarded
 * kinds are loaded and shown, then the tests read the card's texts, tap its close button and
 * compare the callbacks noted in a ThreadJournal. An ad needs frames after its load before it can
 * be shown, and a frame after Show for the opening to be reported. Taking the journal's text
 * empties it, so a check sees just what was reported since the last one. The rewarded tests run
 * one body for both kinds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "OverlayFixture.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "platform/ui/Image.h"

using namespace engine::ads;
using adsdk_test::ThreadJournal;
using overlay_test::OverlayFixture;

namespace {

constexpr const char* kClose = "/AdOverlay/Card/Close";
constexpr const char* kStatus = "/AdOverlay/Card/Panel/Status";

class AdOverlayCardTest : public OverlayFixture {
 protected:
  // A loaded interstitial whose reports go to the journal.
  std::unique_ptr<InterstitialAd> LoadedInterstitial() {
    // The handlers write to the fixture's journal, which outlives the ad because the tests hold
    // the ad in a local.
    auto ad = std::make_unique<InterstitialAd>("interstitial");
    ad->onAdOpening += [this] { journal.Add("opening"); };
    ad->onAdClosed += [this] { journal.Add("closed"); };
    ad->LoadAd(AdRequest::Default());
    Frames(2);
    EXPECT_TRUE(ad->IsLoaded());
    return ad;
  }

  // A loaded app-open ad, shown; none when the load failed.
  std::shared_ptr<AppOpenAd> ShowAppOpen() {
    // The load callback writes to this local, so the answer has to come within the two frames
    // below; the fixture's zero latency provides for that.
    std::shared_ptr<AppOpenAd> ad;
    AppOpenAd::Load(
        "app-open", engine::ScreenOrientation::LandscapeLeft, AdRequest::Default(),
        [&ad](std::shared_ptr<AppOpenAd> loaded, const std::optional<AdError>&) { ad = std::move(loaded); });
    Frames(2);
    // Callers assert on the result, so a failed load ends the test instead of reaching Show on a
    // null pointer.
    if (!ad || !ad->CanShowAd()) return nullptr;
    ad->Show();
    Frames(1);
    return ad;
  }

  ThreadJournal journal;
};

TEST_F(AdOverlayCardTest, InterstitialCardCoversTheCanvasFromItsOpeningAndItsCrossClosesIt) {
  auto ad = LoadedInterstitial();
  EXPECT_FALSE(card().visible());

  ad->Show();
  Frames(1);
  EXPECT_EQ(journal.Take(), "opening");
  ASSERT_TRUE(card().visible());
  EXPECT_EQ(RectOf("/AdOverlay/Card/Blocker"), engine::Canvas::FullRect());
  EXPECT_EQ(TextOf("/AdOverlay/Card/Panel/Title"), "Advertisement");
  EXPECT_EQ(TextOf("/AdOverlay/Card/Panel/Detail"), "primary network \u00b7 interstitial");
  EXPECT_EQ(TextOf("/AdOverlay/Card/Close/Caption"), "\u00d7");

  TapCentreOf(kClose);
  EXPECT_EQ(journal.Take(), "closed");
  // The simulation and the card are checked separately: the ad has to end, and the card has to
  // follow it in the same tap.
  EXPECT_EQ(simulation().Showing(), "none");
  EXPECT_FALSE(card().visible());
  EXPECT_EQ(gamePresses, 0);
}

// The phone's back key (Escape, a controller's Back) does what the close
// button does.
TEST_F(AdOverlayCardTest, TheBackKeyClosesTheCardAsItsButtonWould) {
  const std::function<void(bool)> presses[] = {
      [](bool down) {
        down ? engine::Input::PostKeyDown(engine::KeyCode::Escape) : engine::Input::PostKeyUp(engine::KeyCode::Escape);
      },
      [](bool down) { engine::Input::PostGamepadButton(engine::GamepadButton::Back, down); },
  };
  // Each way of pressing gets a fresh ad, as the one before it is closed by then.
  for (const auto& press : presses) {
    auto ad = LoadedInterstitial();
    ad->Show();
    Frames(1);
    ASSERT_EQ(journal.Take(), "opening");
    // Down and up are posted in separate frames, so the press is seen as held for a frame and is
    // released before the next round.
    press(true);
    Frames(1);
    press(false);
    Frames(1);
    EXPECT_EQ(journal.Take(), "closed");
    EXPECT_FALSE(card().visible());
  }
  EXPECT_EQ(gamePresses, 0);
}

TEST_F(AdOverlayCardTest, PressesAnywhereOnTheCardNeverReachTheGameBeneath) {
  auto ad = LoadedInterstitial();
  ad->Show();
  Frames(1);
  // The middle, three points near the corners and one more away from the centre, so a blocker
  // smaller than the canvas would let a tap through.
  for (engine::Vector2 point : {engine::Vector2{960, 540}, engine::Vector2{5, 5}, engine::Vector2{1915, 5},
                                engine::Vector2{5, 1075}, engine::Vector2{400, 900}})
    Tap(point);
  EXPECT_EQ(gamePresses, 0);
  EXPECT_EQ(simulation().Showing(), "interstitial") << "only the close button closes the ad";

  TapCentreOf(kClose);
  // The same point as the first tap above, which the card had kept from the game.
  Tap({960, 540});
  EXPECT_EQ(gamePresses, 1) << "with the card gone, the game takes presses again";
}

// Shows the ad from inside a frame, as the game does: the card is up in that
// frame while the opening is still to come.
class ShowsInUpdate : public engine::Component {
 public:
  std::function<void()> show;
  void Update() override {
    // The callback is emptied before it is called, so the ad is shown once although Update runs
    // again in later frames.
    if (show) std::exchange(show, nullptr)();
  }
};

TEST_F(AdOverlayCardTest, CardTakesNoCloseBeforeTheAdHasOpened) {
  auto ad = LoadedInterstitial();
  auto* shower = engine::GameObject::Create("Shower")->AddComponent<ShowsInUpdate>();
  shower->show = [&ad] { ad->Show(); };
  // Update calls Show within this frame, so the card is already drawn while the opening report
  // waits for the next one. Until then the status says the ad is loading and the close button is
  // inactive.
  Frames(1);
  ASSERT_TRUE(card().visible());
  EXPECT_EQ(journal.Take(), "");
  EXPECT_EQ(TextOf(kStatus), "Loading the ad...");
  EXPECT_FALSE(Active(kClose));

  Frames(1);
  EXPECT_EQ(journal.Take(), "opening");
  EXPECT_TRUE(Active(kClose));
}

// --- Rewarded kinds -------------------------------------------------------------

enum class Rewarding { Rewarded, RewardedInterstitial };

// A loaded rewarded ad of either kind, shown with a reward callback.
class AnyRewarding {
 public:
  // Starts the load at once; the owner must run frames before calling Show. The kinds report
  // differently: a RewardedAd has an earned event and a closed event, while the other kind has
  // just the dismissal to subscribe to, and that only after its load has delivered the object. The
  // load callback captures this, so the object must stay at its address until the answer comes.
  AnyRewarding(Rewarding kind, ThreadJournal& journal) : journal_(journal) {
    if (kind == Rewarding::Rewarded) {
      rewarded_ = std::make_unique<RewardedAd>("rewarded");
      rewarded_->onUserEarnedReward += [&journal](const Reward&) { journal.Add("earned"); };
      rewarded_->onAdClosed += [&journal] { journal.Add("closed"); };
      rewarded_->LoadAd(AdRequest::Default());
      return;
    }
    RewardedInterstitialAd::Load("rewarded-interstitial", AdRequest::Default(),
                                 [this](std::shared_ptr<RewardedInterstitialAd> loaded, const std::optional<AdError>&) {
                                   interstitial_ = std::move(loaded);
                                   // After a failed load the pointer is null and there is nothing
                                   // to subscribe to.
                                   if (!interstitial_) return;
                                   interstitial_->onAdDidDismissFullScreenContent += [this] { journal_.Add("closed"); };
                                 });
  }
  void Show() {
    auto callback = [this](const Reward& reward) {
      // The amount is cut to a whole number, so a reward of 1 is noted as "reward:1".
      journal_.Add("reward:" + std::to_string(static_cast<int>(reward.amount)));
    };
    // Only the Rewarded kind fills this pointer, so it also tells which kind is being shown. The
    // other branch relies on a load that has succeeded.
    if (rewarded_)
      rewarded_->Show(callback);
    else
      interstitial_->Show(callback);
  }

 private:
  ThreadJournal& journal_;
  std::unique_ptr<RewardedAd> rewarded_;
  std::shared_ptr<RewardedInterstitialAd> interstitial_;
};

struct RewardCase {
  Rewarding kind;
  std::string title;
  std::string watched;  // reports of a close after the countdown
};

// Brings each test to the same start: a three-second countdown, an ad of the kind under test on
// screen for one frame, and an empty journal.
class AdOverlayRewardTest : public AdOverlayCardTest, public ::testing::WithParamInterface<RewardCase> {
 protected:
  void SetUp() override {
    AdOverlayCardTest::SetUp();
    // Set before the ad is shown, so that the card counts from 3.
    SetCountdown(3);
    ad = std::make_unique<AnyRewarding>(GetParam().kind, journal);
    Frames(2);
    ad->Show();
    Frames(1);
    journal.Take();
  }
  // As a member of the derived fixture it is destroyed before the base's journal, which its
  // handlers refer to.
  std::unique_ptr<AnyRewarding> ad;
};

TEST_P(AdOverlayRewardTest, CountsDownThenTheCloseEarnsTheReward) {
  EXPECT_EQ(TextOf("/AdOverlay/Card/Panel/Title"), GetParam().title);
  EXPECT_EQ(TextOf(kStatus), "Reward in 3\nClosing now earns no reward");
  Seconds(1.0);
  EXPECT_EQ(TextOf(kStatus), "Reward in 2\nClosing now earns no reward");
  // Together with the second above this reaches the full three, so the text changes from a
  // countdown to the earned message.
  Seconds(2.0);
  EXPECT_EQ(TextOf(kStatus), "Reward earned: close the ad to collect it");
  EXPECT_EQ(journal.Take(), "") << "the reward comes with the close, not before";

  TapCentreOf(kClose);
  EXPECT_EQ(journal.Take(), GetParam().watched);
  EXPECT_FALSE(card().visible());
}

TEST_P(AdOverlayRewardTest, TheRingFillsWithTheCountdownAroundTheSecondsLeft) {
  const auto fill = [this] {
    return Find("/AdOverlay/Card/Panel/Track/Progress")->GetComponent<engine::Image>()->fillAmount();
  };
  EXPECT_TRUE(Active("/AdOverlay/Card/Panel/Track"));
  // One frame of a three-second countdown fills well under a hundredth of the ring.
  EXPECT_LT(fill(), 0.05f);
  EXPECT_EQ(TextOf("/AdOverlay/Card/Panel/Track/Seconds"), "3");
  Seconds(1.5);
  // After 1.5 of 3 s the ring is half full, and the 1.5 s left are shown rounded up, as 2.
  EXPECT_NEAR(fill(), 0.5f, 0.05f);
  EXPECT_EQ(TextOf("/AdOverlay/Card/Panel/Track/Seconds"), "2");
  Seconds(2.0);
  // By now 3.5 s have passed, which would be about 1.17 of the countdown; the fill stops at 1.
  EXPECT_FLOAT_EQ(fill(), 1);
  EXPECT_EQ(TextOf("/AdOverlay/Card/Panel/Track/Seconds"), "OK");
  EXPECT_EQ(TextOf("/AdOverlay/Card/Panel/Creative/Badge/Caption"), "Ad") << "the card shows a made-up game's ad";
}

TEST_P(AdOverlayRewardTest, ClosingBeforeTheEndEarnsNothing) {
  // About half a second is left, which the text rounds up to 1, so this close comes in the last
  // stretch before the reward is due.
  Seconds(2.5);
  ASSERT_EQ(TextOf(kStatus), "Reward in 1\nClosing now earns no reward");
  TapCentreOf(kClose);
  EXPECT_EQ(journal.Take(), "closed");
  EXPECT_FALSE(card().visible());
}

TEST_P(AdOverlayRewardTest, CountdownRunsOnUnscaledTimeWhileTheGameIsPaused) {
  // With game time stopped, a countdown that used scaled time would stay at 3 and the close would
  // earn nothing.
  engine.time().timeScale = 0;
  Seconds(3.1);
  TapCentreOf(kClose);
  EXPECT_EQ(journal.Take(), GetParam().watched);
}

// The expected reports fix the order too: the earned event, the callback given to Show, then the
// close. The rewarded interstitial has no earned event, so its text starts with the callback's
// reward.
INSTANTIATE_TEST_SUITE_P(BothRewardedKinds, AdOverlayRewardTest,
                         ::testing::Values(RewardCase{Rewarding::Rewarded, "Rewarded ad", "earned reward:1 closed"},
                                           RewardCase{Rewarding::RewardedInterstitial, "Rewarded interstitial ad",
                                                      "reward:1 closed"}));

struct CountdownFileCase {
  std::string line;
  std::string status;  // as the ad opens
};

class AdOverlayCountdownSettingTest : public OverlayFixture, public ::testing::WithParamInterface<CountdownFileCase> {};

TEST_P(AdOverlayCountdownSettingTest, TheSettingsFileSetsTheCountdown) {
  // Loaded before the ad is shown, as text in the form of the settings file, with the key under
  // its [ads] section.
  engine::Settings::Instance().LoadText("[ads]\n" + GetParam().line + "\n", "settings.toml");
  RewardedAd ad("rewarded");
  ad.LoadAd(AdRequest::Default());
  Frames(2);
  ad.Show();
  Frames(1);
  EXPECT_EQ(TextOf(kStatus), GetParam().status);
}

// Zero and negative lengths leave nothing to count, so the reward is already earned when the ad
// opens.
INSTANTIATE_TEST_SUITE_P(
    Lengths, AdOverlayCountdownSettingTest,
    ::testing::Values(CountdownFileCase{"reward_countdown_seconds = 8.0", "Reward in 8\nClosing now earns no reward"},
                      CountdownFileCase{"reward_countdown_seconds = 0.0", "Reward earned: close the ad to collect it"},
                      CountdownFileCase{"reward_countdown_seconds = -2.0",
                                        "Reward earned: close the ad to collect it"}));

// --- App-open ---------------------------------------------------------------------

TEST_F(AdOverlayCardTest, AppOpenCardContinuesToTheAppWithItsWideButton) {
  // Loads by hand and not through ShowAppOpen, because the dismissal handler has to be attached
  // before the ad is shown.
  std::shared_ptr<AppOpenAd> ad;
  AppOpenAd::Load("app-open", engine::ScreenOrientation::LandscapeLeft, AdRequest::Default(),
                  [&ad, this](std::shared_ptr<AppOpenAd> loaded, const std::optional<AdError>&) {
                    ad = std::move(loaded);
                    if (ad) ad->onAdDidDismissFullScreenContent += [this] { journal.Add("dismissed"); };
                  });
  Frames(2);
  ASSERT_TRUE(ad && ad->CanShowAd());
  ad->Show();
  Frames(1);
  EXPECT_EQ(TextOf("/AdOverlay/Card/Panel/Title"), "Welcome back");
  EXPECT_EQ(TextOf("/AdOverlay/Card/Close/Caption"), "Continue to app");
  EXPECT_GT(RectOf(kClose).width, 400) << "a wide button, not the corner cross";

  TapCentreOf(kClose);
  EXPECT_EQ(journal.Take(), "dismissed");
  EXPECT_FALSE(card().visible());
}

TEST_F(AdOverlayCardTest, FirstLaunchWelcomesOnceThenWelcomesBack) {
  card().SetFirstLaunch(true);
  ASSERT_TRUE(ShowAppOpen());
  EXPECT_EQ(TextOf("/AdOverlay/Card/Panel/Title"), "Welcome");
  TapCentreOf(kClose);
  Frames(1);
  ASSERT_FALSE(card().visible());

  // The first card used up the first-launch greeting, so the same kind of ad now gets the other
  // title.
  ASSERT_TRUE(ShowAppOpen());
  EXPECT_EQ(TextOf("/AdOverlay/Card/Panel/Title"), "Welcome back");
}

TEST_F(AdOverlayCardTest, OtherAdsLeaveTheFirstWelcomeForTheAppOpenCard) {
  // Set before the interstitial on purpose: the flag must survive a card of another kind and still
  // be there for the app-open ad.
  card().SetFirstLaunch(true);
  auto interstitial = LoadedInterstitial();
  interstitial->Show();
  Frames(2);
  TapCentreOf(kClose);
  Frames(1);
  ASSERT_TRUE(ShowAppOpen());
  EXPECT_EQ(TextOf("/AdOverlay/Card/Panel/Title"), "Welcome");
}

TEST_F(AdOverlayCardTest, ANewAdStartsItsOwnCountdown) {
  SetCountdown(2);
  RewardedAd first("first"), second("second");
  first.LoadAd(AdRequest::Default());
  second.LoadAd(AdRequest::Default());
  Frames(2);
  first.Show();
  // Runs past the two-second countdown, so the card holds a finished count when the next ad
  // arrives.
  Seconds(3);
  ASSERT_EQ(TextOf(kStatus), "Reward earned: close the ad to collect it");
  // Closed by other means (the scenario runner), then the next one at once.
  EXPECT_EQ(simulation().PlayerActs(PlayerAction::Watch), "");
  // No frame runs between the two ads, so the card gets no frame without an ad in which to reset.
  // It has to notice the change of ad itself, or the second would open as already earned.
  second.Show();
  Frames(1);
  EXPECT_EQ(TextOf(kStatus), "Reward in 2\nClosing now earns no reward");
}

}  // namespace

namespace {

// Counts the game's frames.
class GameFrames : public engine::Component {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

// The card keeps the app in the background, as the phone's ad activity does:
// the game runs no frame, yet the card still follows the ad and takes its
// close, and the app comes back with it.
TEST_F(AdOverlayCardTest, TheCardGoesOnWhileTheGameStandsStillBehindIt) {
  auto* game = engine::GameObject::Create("GameFrames")->AddComponent<GameFrames>();
  auto ad = LoadedInterstitial();
  ad->Show();
  Frames(1);
  ASSERT_EQ(journal.Take(), "opening");
  ASSERT_TRUE(engine::Application::isPaused());
  // Taken once the app is paused; the two seconds of frames that follow must leave it unchanged.
  const int updates = game->updates;
  Seconds(2);
  EXPECT_TRUE(card().visible());
  EXPECT_EQ(game->updates, updates);

  TapCentreOf(kClose);
  EXPECT_EQ(journal.Take(), "closed");
  EXPECT_FALSE(engine::Application::isPaused());
  EXPECT_FALSE(card().visible());
  // The tap runs two frames, so the game has updated again by the time the close has been handled.
  EXPECT_GT(game->updates, updates);
  EXPECT_EQ(gamePresses, 0);
}

}  // namespace
