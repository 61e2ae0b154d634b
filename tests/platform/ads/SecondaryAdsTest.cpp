/*
 * Checks the secondary network, whose calls are static and whose answers go to listener objects
 * instead of events on an ad. One Recorder plays all three listener roles and writes every report
 * into a journal. Loads and shows are matched by unit name: a filled load puts an ad in stock, and
 * a show that runs to its end takes it out. Reports wait for a later frame and come on the main
 * thread, unless the player acts, which delivers them at once.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "platform/ads/secondary/SecondaryAds.h"
#include "platform/engine/GameObject.h"

using namespace engine::ads;
using namespace engine::ads::secondary;
using adsdk_test::AdsFixture;
using adsdk_test::ThreadJournal;

namespace {

// Writes every report down, with the frame it came in.
class Recorder : public InitializationListener, public LoadListener, public ShowListener {
 public:
  // Keeps only a reference, so the journal must outlive the recorder and every report still on its
  // way to it.
  explicit Recorder(ThreadJournal& journal) : journal_(journal) {}
  void OnInitializationComplete() override { journal_.Add("init"); }
  void OnInitializationFailed(InitializationError e, const std::string& m) override {
    // The message is written only for initialization. Load and show failures are told apart by
    // unit and error name.
    journal_.Add(std::string("initFailed:") + ToString(e) + ":" + m);
  }
  void OnUnityAdsAdLoaded(const std::string& unit) override { journal_.Add("loaded:" + unit); }
  void OnUnityAdsFailedToLoad(const std::string& unit, LoadError e, const std::string&) override {
    journal_.Add("loadFailed:" + unit + ":" + ToString(e));
  }
  void OnUnityAdsShowFailure(const std::string& unit, ShowError e, const std::string&) override {
    journal_.Add("showFailed:" + unit + ":" + ToString(e));
  }
  void OnUnityAdsShowStart(const std::string& unit) override { journal_.Add("start:" + unit); }
  void OnUnityAdsShowClick(const std::string& unit) override { journal_.Add("click:" + unit); }
  void OnUnityAdsShowComplete(const std::string& unit, ShowCompletionState s) override {
    journal_.Add("complete:" + unit + ":" + ToString(s));
  }

 private:
  ThreadJournal& journal_;
};

// A listener that is an engine component.
class ListenerComponent : public engine::Component, public Recorder {
 public:
  explicit ListenerComponent(ThreadJournal& journal) : Recorder(journal) {}
};

class SecondaryAdsTest : public AdsFixture {
 protected:
  // Loads the unit and lets the answer come.
  void Loaded(const std::string& unit) {
    // Says nothing about success: the answer is thrown away, so a test may also use this helper
    // for a unit that gets no fill.
    SecondaryAds::Load(unit, &recorder);
    Frames(30);
    journal.Take();
  }
  // Must stay above recorder, since members are built in the order they are declared and recorder
  // takes a reference to this one.
  ThreadJournal journal;
  Recorder recorder{journal};
};

TEST_F(SecondaryAdsTest, InitialisesOnTheMainThreadAfterTheLatency) {
  EXPECT_FALSE(simulation().Initialized(AdNetwork::Secondary));
  SecondaryAds::Initialize("secondary-game", true, &recorder);
  // True as soon as Initialize has been called, whereas isInitialized turns true only once the
  // answer has come, 30 frames later at the default latency.
  EXPECT_TRUE(simulation().Initialized(AdNetwork::Secondary));
  EXPECT_TRUE(SecondaryAds::isTestMode());
  EXPECT_EQ(SecondaryAds::gameId(), "secondary-game");
  EXPECT_EQ(FramesUntilReport(journal), 30);
  const auto threads = journal.Threads();
  EXPECT_EQ(journal.Take(), "init");
  EXPECT_EQ(threads.at(0), mainThread);
  EXPECT_TRUE(SecondaryAds::isInitialized());
}

TEST_F(SecondaryAdsTest, InitialisationFailuresCarryThePrintableErrorName) {
  simulation().SetSecondaryInitFailure(InitializationError::AD_BLOCKER_DETECTED);
  SecondaryAds::Initialize("secondary-game", false, &recorder);
  Frames(30);
  EXPECT_EQ(journal.Take(), "initFailed:AD_BLOCKER_DETECTED:Initialization failed");
  EXPECT_FALSE(SecondaryAds::isInitialized());
  // This call fails because of its game id and reports that error, not the one set for the call
  // above.
  SecondaryAds::Initialize("", false, &recorder);
  Frames(30);
  EXPECT_EQ(journal.Take(), "initFailed:INVALID_ARGUMENT:Game id is empty");
}

TEST_F(SecondaryAdsTest, LoadsAreAnsweredWithTheirUnitOnTheMainThread) {
  simulation().SetFill(AdNetwork::Secondary, "secondary-rewarded", false);
  SecondaryAds::Load("secondary-interstitial", &recorder);
  SecondaryAds::Load("secondary-rewarded", &recorder);
  // Nothing is reported inside the calls, even for the unit that will be refused.
  EXPECT_EQ(journal.Take(), "");
  Frames(30);
  const auto threads = journal.Threads();
  EXPECT_EQ(journal.Take(), "loaded:secondary-interstitial loadFailed:secondary-rewarded:NO_FILL");
  for (auto thread : threads) EXPECT_EQ(thread, mainThread);
}

TEST_F(SecondaryAdsTest, AShowWithoutALoadedAdFails) {
  SecondaryAds::Show("secondary-interstitial", &recorder);
  EXPECT_EQ(journal.Take(), "");
  Frames(1);
  EXPECT_EQ(journal.Take(), "showFailed:secondary-interstitial:NOT_READY");
  EXPECT_EQ(simulation().Showing(), "none");

  simulation().SetFill(AdNetwork::Secondary, "secondary-interstitial", false);
  Loaded("secondary-interstitial");  // answered, but not filled
  SecondaryAds::Show("secondary-interstitial", &recorder);
  Frames(1);
  EXPECT_EQ(journal.Take(), "showFailed:secondary-interstitial:NOT_READY");
  // Both failed attempts are counted, so the number tells how often Show was called.
  EXPECT_EQ(simulation().Shows(AdNetwork::Secondary, "secondary-interstitial"), 2);
}

struct CompletionCase {
  PlayerAction action;
  const char* state;
};

class SecondaryCompletionTest : public SecondaryAdsTest, public ::testing::WithParamInterface<CompletionCase> {};

// After the opening the ad stays up for 60 frames without a report, until the act ends it with a
// completion state. A second show then fails because the ad has been used up.
TEST_P(SecondaryCompletionTest, AStartedShowCompletesAsThePlayerActs) {
  Loaded("secondary-rewarded");
  SecondaryAds::Show("secondary-rewarded", &recorder);
  Frames(1);
  EXPECT_EQ(journal.Take(), "start:secondary-rewarded");
  Frames(60);
  EXPECT_EQ(simulation().Showing(), "secondary-rewarded");
  EXPECT_EQ(simulation().PlayerActs(GetParam().action), "");
  EXPECT_EQ(journal.Take(), std::string("complete:secondary-rewarded:") + GetParam().state);
  EXPECT_EQ(simulation().Showing(), "none");
  SecondaryAds::Show("secondary-rewarded", &recorder);  // that ad is used up
  Frames(1);
  EXPECT_EQ(journal.Take(), "showFailed:secondary-rewarded:NOT_READY");
}

// Only Watch counts as completed. Close and Skip both end as SKIPPED, so a game that gives rewards
// on COMPLETED gives none for either.
INSTANTIATE_TEST_SUITE_P(Actions, SecondaryCompletionTest,
                         ::testing::Values(CompletionCase{PlayerAction::Watch, "COMPLETED"},
                                           CompletionCase{PlayerAction::Skip, "SKIPPED"},
                                           CompletionCase{PlayerAction::Close, "SKIPPED"},
                                           CompletionCase{PlayerAction::Unknown, "UNKNOWN"}));

TEST_F(SecondaryAdsTest, AFailureBeforeTheStartKeepsTheAdForTheNextShow) {
  Loaded("secondary-interstitial");
  SecondaryAds::Show("secondary-interstitial", &recorder);
  EXPECT_EQ(simulation().PlayerActs(PlayerAction::Fail), "");
  EXPECT_EQ(journal.Take(), "showFailed:secondary-interstitial:VIDEO_PLAYER_ERROR");
  // Two frames without a start report show that the failed show has been dropped, not delayed.
  Frames(2);
  EXPECT_EQ(journal.Take(), "");
  // No new load is made in between, so this start proves that the failure left the ad in stock.
  SecondaryAds::Show("secondary-interstitial", &recorder);
  Frames(1);
  EXPECT_EQ(journal.Take(), "start:secondary-interstitial");
  EXPECT_EQ(simulation().PlayerActs(PlayerAction::Fail), "the ad on screen has already opened");
}

TEST_F(SecondaryAdsTest, ALoadWithoutAListenerStillFillsTheUnit) {
  // With no listener the answer goes unheard, so the show below is what proves that the unit was
  // filled.
  SecondaryAds::Load("secondary-rewarded");
  Frames(30);
  EXPECT_EQ(journal.Take(), "");
  SecondaryAds::Show("secondary-rewarded", &recorder);
  Frames(1);
  EXPECT_EQ(journal.Take(), "start:secondary-rewarded");
  EXPECT_EQ(simulation().Loads(AdNetwork::Secondary, "secondary-rewarded"), 1);
}

// Two filled loads add up instead of replacing each other, so two shows succeed and the third
// finds nothing ready.
TEST_F(SecondaryAdsTest, EachFilledLoadServesOneShow) {
  Loaded("secondary-interstitial");
  Loaded("secondary-interstitial");
  for (int show = 0; show < 2; ++show) {
    SecondaryAds::Show("secondary-interstitial", &recorder);
    Frames(1);
    // Ends the ad on screen so that the next show has a free screen.
    EXPECT_EQ(simulation().PlayerActs(PlayerAction::Watch), "");
  }
  EXPECT_EQ(journal.Take(),
            "start:secondary-interstitial complete:secondary-interstitial:COMPLETED "
            "start:secondary-interstitial complete:secondary-interstitial:COMPLETED");
  SecondaryAds::Show("secondary-interstitial", &recorder);
  Frames(1);
  EXPECT_EQ(journal.Take(), "showFailed:secondary-interstitial:NOT_READY");
}

TEST_F(SecondaryAdsTest, ADestroyedListenerComponentHearsNothing) {
  auto* object = engine::GameObject::Create("listener");
  auto* listener = object->AddComponent<ListenerComponent>(journal);
  SecondaryAds::Load("secondary-interstitial", listener);
  // Destroyed while the load is under way. The answer falls due within the 30 frames and must not
  // reach the destroyed component.
  engine::Destroy(object);
  Frames(30);
  EXPECT_EQ(journal.Take(), "");
}

// Needs no engine or simulation, hence the plain TEST. EXPECT_STREQ compares the characters of the
// C strings, not their addresses.
TEST(SecondaryAdsErrorsTest, EveryCodeHasItsPrintableName) {
  EXPECT_STREQ(ToString(LoadError::NO_FILL), "NO_FILL");
  EXPECT_STREQ(ToString(LoadError::INITIALIZE_FAILED), "INITIALIZE_FAILED");
  EXPECT_STREQ(ToString(ShowError::NOT_READY), "NOT_READY");
  EXPECT_STREQ(ToString(ShowError::ALREADY_SHOWING), "ALREADY_SHOWING");
  EXPECT_STREQ(ToString(InitializationError::INTERNAL_ERROR), "INTERNAL_ERROR");
  EXPECT_STREQ(ToString(ShowCompletionState::SKIPPED), "SKIPPED");
}

}  // namespace
