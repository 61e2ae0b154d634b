/*
 * Checks how the primary network answers load requests: when, on which thread, in which order, and
 * with what result. A request falls due after the simulated latency, and stepping the engine's
 * frames delivers its report on the SDK's worker thread while the frame waits. Most tests bind a
 * journal to an interstitial, ask for a load, step the frames and compare the words. Fill and
 * latency are settings of the simulation that count at the moment of the request, so they must be
 * set before LoadAd.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AdsTestSupport.h"
#include "platform/ads/AdSdkPump.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/engine/GameObject.h"

using namespace engine::ads;
using adsdk_test::AdsFixture;
using adsdk_test::ThreadJournal;

namespace {

void Journal(InterstitialAd& ad, ThreadJournal& journal) {
  // Binding adds handlers and replaces none, so calling this twice on one ad doubles every word.
  ad.onAdLoaded += [&journal] { journal.Add("loaded"); };
  ad.onAdFailedToLoad += [&journal](const AdError& error) { journal.Add("failed:" + std::to_string(error.GetCode())); };
}

// Notes, in its LateUpdate, the frame in which the ad's answer was seen.
class LateWatcher : public engine::Component {
 public:
  int* answeredFrame = nullptr;  // written by the SDK's worker thread
  // -1 means that no answer has been seen yet.
  int seenInLateUpdate = -1;
  void LateUpdate() override {
    // Keeps only the first sighting, so later frames cannot overwrite the value the test compares.
    if (*answeredFrame >= 0 && seenInLateUpdate < 0) seenInLateUpdate = *answeredFrame;
  }
};

// Asks for an interstitial from its Update in a chosen frame.
class UpdateRequester : public engine::Component {
 public:
  InterstitialAd* ad = nullptr;
  uint64_t requestFrame = 3;
  void Update() override {
    // The frame count equals requestFrame in a single frame, so the load is asked for once.
    if (engine::Engine::Current().time().frameCount == requestFrame) ad->LoadAd(AdRequest::Default());
  }
};

class PrimaryLoadTest : public AdsFixture {};

struct LatencyCase {
  double latency;
  int answerFrame;  // at 1/60 s per frame, the request made before frame 1
};

class PrimaryLatencyTest : public AdsFixture, public ::testing::WithParamInterface<LatencyCase> {};

// Game time is stopped, so the answer can only arrive if the latency runs on real frame time.
TEST_P(PrimaryLatencyTest, AnswersAfterTheUnscaledLatencyAndNeverInTheSameFrame) {
  simulation().SetLatency(GetParam().latency);
  engine.time().timeScale = 0;  // the networks keep real time, not game time
  InterstitialAd ad("interstitial");
  ThreadJournal journal;
  Journal(ad, journal);
  ad.LoadAd(AdRequest::Default());
  EXPECT_EQ(FramesUntilReport(journal), GetParam().answerFrame);
  EXPECT_EQ(journal.Take(), "loaded");
  EXPECT_TRUE(ad.IsLoaded());
}

// The frame is the latency times 60, but at least 1: 0.1 s gives 6 and 2 s gives 120, while 0 and
// 1/60 s both give 1.
INSTANTIATE_TEST_SUITE_P(Latencies, PrimaryLatencyTest,
                         ::testing::Values(LatencyCase{0, 1}, LatencyCase{1.0 / 60.0, 1}, LatencyCase{0.1, 6},
                                           LatencyCase{0.5, 30}, LatencyCase{2, 120}));

TEST_F(PrimaryLoadTest, NoFillIsPerNetworkAndUnitAndReportsTheNoFillError) {
  // Each refusal misses on one count. Unit "other" is refused on the secondary network only, so
  // the primary one still fills it.
  simulation().SetFill(AdNetwork::Primary, "interstitial", false);
  simulation().SetFill(AdNetwork::Secondary, "other", false);
  InterstitialAd refused("interstitial"), filled("other");
  ThreadJournal refusedJournal, filledJournal;
  Journal(refused, refusedJournal);
  Journal(filled, filledJournal);
  refused.LoadAd(AdRequest::Default());
  filled.LoadAd(AdRequest::Default());
  Frames(30);
  EXPECT_EQ(refusedJournal.Take(), "failed:" + std::to_string(AdErrorCode::NoFill));
  EXPECT_EQ(filledJournal.Take(), "loaded");
  EXPECT_FALSE(refused.IsLoaded());

  simulation().SetFill(AdNetwork::Primary, "interstitial", true);
  // A refused ad object can ask again, and the new request uses the new fill setting.
  refused.LoadAd(AdRequest::Default());
  Frames(30);
  EXPECT_EQ(refusedJournal.Take(), "loaded");
}

TEST_F(PrimaryLoadTest, FillIsDecidedWhenTheRequestIsMade) {
  InterstitialAd ad("interstitial");
  ThreadJournal journal;
  Journal(ad, journal);
  ad.LoadAd(AdRequest::Default());
  // Changed after the request but before its answer, and the load still succeeds.
  simulation().SetFill(AdNetwork::Primary, "interstitial", false);
  Frames(30);
  EXPECT_EQ(journal.Take(), "loaded");
}

TEST_F(PrimaryLoadTest, ReportsComeOnTheWorkerThreadAndTheFrameWaitsForThem) {
  int answeredFrame = -1;  // plain int: the wait is what makes this safe
  InterstitialAd ad("interstitial");
  const auto worker = simulation().WorkerThreadId();
  std::thread::id reportThread;
  ad.onAdLoaded += [&] {
    reportThread = std::this_thread::get_id();
    answeredFrame = static_cast<int>(engine::Engine::Current().time().frameCount);
  };
  // The component reads answeredFrame on the main thread in LateUpdate. Seeing 30 there shows that
  // the report was complete before the frame went on.
  auto* watcher = engine::GameObject::Create("watcher")->AddComponent<LateWatcher>();
  watcher->answeredFrame = &answeredFrame;
  ad.LoadAd(AdRequest::Default());
  Frames(30);
  EXPECT_EQ(answeredFrame, 30);
  EXPECT_EQ(watcher->seenInLateUpdate, 30);  // seen later in the same frame
  EXPECT_EQ(reportThread, worker);
  EXPECT_NE(reportThread, mainThread);
}

TEST_F(PrimaryLoadTest, ARequestFromUpdateIsAnsweredNextFrameAtLatencyZero) {
  simulation().SetLatency(0);
  InterstitialAd ad("interstitial");
  ThreadJournal journal;
  ad.onAdLoaded += [&] { journal.Add(std::to_string(engine::Engine::Current().time().frameCount)); };
  auto* requester = engine::GameObject::Create("requester")->AddComponent<UpdateRequester>();
  requester->ad = &ad;
  // The request is made in frame 3 and answered in frame 4, even though the latency is zero. The
  // journal holds the frame number itself.
  Frames(5);
  EXPECT_EQ(journal.Take(), "4");
}

TEST_F(PrimaryLoadTest, EachBindRunsOnceMoreAndEachRequestIsAnswered) {
  InterstitialAd ad("interstitial");
  ThreadJournal journal;
  Journal(ad, journal);
  Journal(ad, journal);
  ad.LoadAd(AdRequest::Default());
  ad.LoadAd(AdRequest::Default());
  Frames(30);
  // Two bindings times two requests give four words, while the load counter counts the requests
  // alone and stands at 2.
  EXPECT_EQ(journal.Take(), "loaded loaded loaded loaded");
  EXPECT_EQ(simulation().Loads(AdNetwork::Primary, "interstitial"), 2);
}

// Destroy acts both ways: it silences the request already under way, and it makes a later LoadAd
// do nothing.
TEST_F(PrimaryLoadTest, ADestroyedAdReportsNothingAndCannotLoad) {
  InterstitialAd ad("interstitial");
  ThreadJournal journal;
  Journal(ad, journal);
  ad.LoadAd(AdRequest::Default());
  ad.Destroy();
  Frames(60);
  EXPECT_EQ(journal.Take(), "");
  ad.LoadAd(AdRequest::Default());
  Frames(60);
  EXPECT_EQ(journal.Take(), "");
  EXPECT_FALSE(ad.IsLoaded());
}

TEST_F(PrimaryLoadTest, AnAdDroppedByTheGameStillAnswersWhatWasUnderWay) {
  ThreadJournal journal;
  {
    InterstitialAd ad("interstitial");
    Journal(ad, journal);
    ad.LoadAd(AdRequest::Default());
  }
  Frames(30);
  EXPECT_EQ(journal.Take(), "loaded");
}

TEST_F(PrimaryLoadTest, InitialisationReportsTheAdapterMapOnTheWorkerThread) {
  simulation().SetAdapters(
      {{"a.Ready", {AdapterState::Ready, "Ready", 10}}, {"b.Mediation", {AdapterState::NotReady, "Timeout", 0}}});
  EXPECT_FALSE(simulation().Initialized(AdNetwork::Primary));
  std::map<std::string, AdapterStatus> seen;
  std::thread::id thread;
  MobileAds::Initialize([&](const InitializationStatus& status) {
    seen = status.getAdapterStatusMap();
    thread = std::this_thread::get_id();
  });
  // The simulation notes the request at once, while MobileAds counts as initialized only after the
  // report has come.
  EXPECT_TRUE(simulation().Initialized(AdNetwork::Primary));
  EXPECT_FALSE(MobileAds::IsInitialized());
  Frames(30);
  EXPECT_TRUE(MobileAds::IsInitialized());
  // The size is checked first because operator[] on a map would add a missing entry and hide that
  // it was absent.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen["b.Mediation"].initializationState, AdapterState::NotReady);
  EXPECT_EQ(seen["b.Mediation"].description, "Timeout");
  EXPECT_EQ(thread, simulation().WorkerThreadId());
}

// Changes the fill, latency and load count, then resets with one request under way. The latency
// returns to its default of 0.5, the counter to 0, and the pending report is dropped.
TEST_F(PrimaryLoadTest, ResetDropsWhatIsUnderWayAndTheCounters) {
  InterstitialAd ad("interstitial");
  ThreadJournal journal;
  Journal(ad, journal);
  ad.LoadAd(AdRequest::Default());
  simulation().SetFill(AdNetwork::Primary, "x", false);
  simulation().SetLatency(3);
  AdSimulation::ResetStatics();
  Frames(60);
  EXPECT_EQ(journal.Take(), "");
  EXPECT_EQ(simulation().Loads(AdNetwork::Primary, "interstitial"), 0);
  EXPECT_DOUBLE_EQ(simulation().latency(), 0.5);
  EXPECT_EQ(simulation().PendingReports(), 0u);
}

TEST_F(PrimaryLoadTest, TheSdkInstallsOnePumpPerEngine) {
  InterstitialAd first("a"), second("b");
  first.LoadAd(AdRequest::Default());
  second.LoadAd(AdRequest::Default());
  int pumps = 0;
  // Looks through every object of the engine, so a second pump would be found wherever it was
  // attached.
  for (const auto& object : engine.objects()) pumps += static_cast<int>(object->GetComponents<AdSdkPump>().size());
  EXPECT_EQ(pumps, 1);
}

TEST_F(PrimaryLoadTest, ReportsDueInOneFrameComeByDueTimeThenByAsking) {
  ThreadJournal journal;
  InterstitialAd slow("slow"), fast("fast"), alsoFast("also-fast");
  slow.onAdLoaded += [&] { journal.Add("slow"); };
  fast.onAdLoaded += [&] { journal.Add("fast"); };
  alsoFast.onAdLoaded += [&] { journal.Add("also-fast"); };
  // Each request keeps the latency in force when it was made. The slow one is due at 0.2 s and the
  // other two at 0.1 s, so those two come first, in the order they were asked.
  simulation().SetLatency(0.2);
  slow.LoadAd(AdRequest::Default());
  simulation().SetLatency(0.1);
  fast.LoadAd(AdRequest::Default());
  alsoFast.LoadAd(AdRequest::Default());
  engine.Frame(1.0);  // one long frame: all three fall due together
  EXPECT_EQ(journal.Take(), "fast also-fast slow");
}

TEST_F(PrimaryLoadTest, ReportsKeepComingAfterASceneLoad) {
  engine.scenes().Register("Other", [] { engine::GameObject::Create("thing"); });
  InterstitialAd ad("interstitial");
  ThreadJournal journal;
  Journal(ad, journal);
  ad.LoadAd(AdRequest::Default());
  // The scene changes while the request is waiting, so whatever delivers the reports has to
  // survive the load.
  engine.scenes().LoadScene("Other");
  Frames(30);
  EXPECT_EQ(journal.Take(), "loaded");
}

}  // namespace
