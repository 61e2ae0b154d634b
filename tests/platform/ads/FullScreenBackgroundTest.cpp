// A full-screen ad covers the app as the phone's ad activity does: its
// opening sends the app to the background, its closing brings it back, and
// what the SDK queued for the main thread meanwhile runs in the first frame
// back.
#include <gtest/gtest.h>

#include <string>

#include "AdsTestSupport.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/secondary/SecondaryAds.h"
#include "platform/engine/GameObject.h"

using namespace engine::ads;
using adsdk_test::AdsFixture;
using adsdk_test::ThreadJournal;

namespace {

// Notes the pause notifications and its frames.
class PauseNotes : public engine::Component {
 public:
  ThreadJournal* journal = nullptr;
  int updates = 0;
  void OnApplicationPause(bool paused) override {
    if (journal) journal->Add(paused ? "Pause(true)" : "Pause(false)");
  }
  void Update() override { ++updates; }
};

class SecondaryLoads : public secondary::LoadListener {
 public:
  explicit SecondaryLoads(ThreadJournal& journal) : journal_(journal) {}
  void OnUnityAdsAdLoaded(const std::string& unit) override { journal_.Add("secondary-loaded:" + unit); }
  void OnUnityAdsFailedToLoad(const std::string&, secondary::LoadError, const std::string&) override {}

 private:
  ThreadJournal& journal_;
};

class FullScreenBackgroundTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    notes = engine::GameObject::Create("game")->AddComponent<PauseNotes>();
    notes->journal = &journal;
    ad = std::make_unique<InterstitialAd>("interstitial");
    // The body of the closed handler is queued, as the game's handlers do.
    ad->onAdClosed += [this] { MainThreadExecutor::Enqueue([this] { journal.Add("closed-body"); }); };
    ad->LoadAd(engine::ads::AdRequest::Default());
    Frames(40);
    ASSERT_TRUE(ad->IsLoaded());
    journal.Take();
  }
  void TearDown() override {
    ad.reset();
    AdsFixture::TearDown();
  }

  ThreadJournal journal;
  PauseNotes* notes = nullptr;
  std::unique_ptr<InterstitialAd> ad;
};

TEST_F(FullScreenBackgroundTest, OpeningSendsTheAppAwayAndClosingBringsItBack) {
  ad->Show();
  EXPECT_FALSE(engine::Application::isPaused()) << "not before it has opened";
  Frames(1);
  EXPECT_EQ(journal.Take(), "Pause(true)");
  EXPECT_TRUE(engine::Application::isPaused());
  const int updates = notes->updates;
  Frames(30);
  EXPECT_EQ(notes->updates, updates);

  ASSERT_EQ(simulation().PlayerActs(PlayerAction::Close), "");
  EXPECT_EQ(journal.Take(), "Pause(false)") << "the queued body waits for the first frame back";
  EXPECT_FALSE(engine::Application::isPaused());
  Frames(1);
  EXPECT_EQ(journal.Take(), "closed-body");
  EXPECT_EQ(notes->updates, updates + 1);
}

TEST_F(FullScreenBackgroundTest, AFailureToShowNeverSendsTheAppAway) {
  ad->Show();
  ASSERT_EQ(simulation().PlayerActs(PlayerAction::Fail), "");
  Frames(2);
  EXPECT_EQ(journal.Take(), "");
  EXPECT_FALSE(engine::Application::isPaused());
}

TEST_F(FullScreenBackgroundTest, ClosedBeforeItsOpeningWasReportedItStillWentAwayAndCameBack) {
  ad->Show();
  ASSERT_EQ(simulation().PlayerActs(PlayerAction::Close), "");
  EXPECT_EQ(journal.Take(), "Pause(true) Pause(false)");
  EXPECT_FALSE(engine::Application::isPaused());
}

// The networks go on meanwhile: the primary answers on its worker thread,
// the secondary (whose listeners run on the main thread, in game code)
// waits for the first game frame back.
TEST_F(FullScreenBackgroundTest, TheNetworksGoOnButTheSecondaryWaitsForTheGame) {
  SecondaryLoads loads(journal);
  InterstitialAd second("interstitial-2");
  second.onAdLoaded += [this] { journal.Add("primary-loaded"); };
  ad->Show();
  Frames(1);
  journal.Take();
  second.LoadAd(engine::ads::AdRequest::Default());
  secondary::SecondaryAds::Load("secondary-interstitial", &loads);
  Frames(60);
  EXPECT_EQ(journal.Take(), "primary-loaded");
  EXPECT_TRUE(second.IsLoaded());
  ASSERT_EQ(simulation().PlayerActs(PlayerAction::Close), "");
  journal.Take();
  Frames(1);
  EXPECT_EQ(journal.Take(), "secondary-loaded:secondary-interstitial closed-body");
}

}  // namespace
