/*
 * Holds a dependency check to one contract in both thread modes: its answer goes through a main
 * thread queue and arrives when that queue is pumped. The fixture builds a check whose callback
 * stores the status in an optional, so an empty optional means no callback has run. Each test then
 * releases or drops the check and pumps the queue by hand.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/analytics/DependencyCheck.h"

namespace {

using engine::DependencyCheck;
using engine::DependencyStatus;
using engine::MainThreadQueue;
using engine::ThreadMode;

// The same contract with a worker thread and without one (the browser build).
class DependencyCheckTest : public testing::TestWithParam<ThreadMode> {
 protected:
  std::unique_ptr<DependencyCheck> Start(DependencyStatus result) {
    return std::make_unique<DependencyCheck>(
        result, 0.1, [this](DependencyStatus status) { answer = status; }, queue, GetParam());
  }

  MainThreadQueue queue;
  std::optional<DependencyStatus> answer;
};

TEST_P(DependencyCheckTest, TheAnswerIsPostedOnlyOnceReleasedAndRunsOnTheMainThreadsPump) {
  auto check = Start(DependencyStatus::UnavailableInvalid);
  queue.RunAll();
  EXPECT_FALSE(answer);
  check->Finish();
  EXPECT_FALSE(answer);  // posted, not yet pumped
  queue.RunAll();
  EXPECT_EQ(answer, DependencyStatus::UnavailableInvalid);
}

TEST_P(DependencyCheckTest, AReleasedCheckPostsOnce) {
  auto check = Start(DependencyStatus::Available);
  check->Finish();
  check->Finish();
  // The answer is posted but not yet pumped, so it has to outlive the check that posted it.
  check.reset();
  int runs = 0;
  queue.Post([&] { ++runs; });
  answer.reset();
  queue.RunAll();
  EXPECT_EQ(answer, DependencyStatus::Available);
  EXPECT_EQ(runs, 1);
  // Cleared so that an answer delivered by the second pump would show.
  answer.reset();
  queue.RunAll();
  EXPECT_FALSE(answer);
}

TEST_P(DependencyCheckTest, ACheckNeverReleasedIsAbandoned) {
  // The check is destroyed at once without Finish, so the pump must find no answer.
  Start(DependencyStatus::Available).reset();
  queue.RunAll();
  EXPECT_FALSE(answer);
}

INSTANTIATE_TEST_SUITE_P(BothModes, DependencyCheckTest, testing::Values(ThreadMode::Worker, ThreadMode::Inline),
                         [](const auto& info) { return info.param == ThreadMode::Worker ? "Worker" : "Inline"; });

}  // namespace
