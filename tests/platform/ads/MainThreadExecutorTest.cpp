/*
 * Checks the queue that carries work from any thread to the main thread. Bodies go in through
 * Enqueue and run when Update is called, either by the engine's frame or directly by a test. The
 * queue is static, so it is shared by all callers and cleared by ResetStatics.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MainThreadExecutor.h"

using namespace engine::ads;
using adsdk_test::AdsFixture;
using adsdk_test::ThreadJournal;

namespace {

class MainThreadExecutorTest : public AdsFixture {};

// The ad's report comes on the worker thread in frame 30 and queues a body from there. That body
// still runs in frame 30, but on the main thread.
TEST_F(MainThreadExecutorTest, BodiesQueuedFromTheWorkerRunOnTheMainThreadInTheSameFrame) {
  InterstitialAd ad("interstitial");
  ThreadJournal journal;
  int bodyFrame = -1;
  ad.onAdLoaded += [&] {
    journal.Add("report");
    MainThreadExecutor::Enqueue([&] {
      journal.Add("body");
      bodyFrame = static_cast<int>(engine.time().frameCount);
    });
  };
  ad.LoadAd(AdRequest::Default());
  Frames(30);
  const auto threads = journal.Threads();
  EXPECT_EQ(journal.Take(), "report body");
  ASSERT_EQ(threads.size(), 2u);
  EXPECT_EQ(threads[0], simulation().WorkerThreadId());
  EXPECT_EQ(threads[1], mainThread);
  EXPECT_EQ(bodyFrame, 30);
  EXPECT_EQ(MainThreadExecutor::PendingCount(), 0u);
}

TEST_F(MainThreadExecutorTest, RunsInOrderAndABodyQueuedByABodyWaitsForTheNextUpdate) {
  ThreadJournal journal;
  MainThreadExecutor::Enqueue([&] { journal.Add("1"); });
  MainThreadExecutor::Enqueue([&] {
    journal.Add("2");
    MainThreadExecutor::Enqueue([&] { journal.Add("3"); });
  });
  // Runs only what was queued when it began, so "3" stays behind as the one pending body.
  MainThreadExecutor::Update();
  EXPECT_EQ(journal.Take(), "1 2");
  EXPECT_EQ(MainThreadExecutor::PendingCount(), 1u);
  MainThreadExecutor::Update();
  EXPECT_EQ(journal.Take(), "3");
}

TEST_F(MainThreadExecutorTest, AcceptsBodiesFromManyThreadsAtOnce) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 100; ++i) MainThreadExecutor::Enqueue([] {});
    });
  // All threads must have finished before counting: 4 threads times 100 bodies gives 400.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(MainThreadExecutor::PendingCount(), 400u);
  MainThreadExecutor::Update();
  EXPECT_EQ(MainThreadExecutor::PendingCount(), 0u);
}

TEST_F(MainThreadExecutorTest, AFreshRunDropsWhatIsQueued) {
  bool ran = false;
  MainThreadExecutor::Enqueue([&] { ran = true; });
  AdSimulation::ResetStatics();
  MainThreadExecutor::Update();
  EXPECT_FALSE(ran);
}

}  // namespace
