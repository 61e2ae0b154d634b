/*
 * Checks the thread on which the ad SDK makes its reports. A caller hands over a task and is held
 * until it has run, whether on a real worker thread or directly on the caller's own, and the tests
 * run against both modes so that the two stay interchangeable.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdWorkerThread.h"

namespace {

using engine::ThreadMode;
using engine::ads::AdWorkerThread;

// The same contract with a real thread and without one (the browser build).
class AdWorkerThreadTest : public testing::TestWithParam<ThreadMode> {};

TEST_P(AdWorkerThreadTest, TasksRunOneAtATimeInTheOrderAskedAndTheCallerWaits) {
  AdWorkerThread worker(GetParam());
  std::vector<std::string> order;
  for (const char* name : {"load", "fill", "show"}) {
    worker.RunAndWait([&order, name] { order.push_back(name); });
    // Written by the caller with no lock, which works because RunAndWait returns only after the
    // task is done; an early return would let the entries mix.
    order.push_back(std::string("after ") + name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"load", "after load", "fill", "after fill", "show", "after show"}));
}

TEST_P(AdWorkerThreadTest, OnlyTheTaskRunsOnTheWorker) {
  AdWorkerThread worker(GetParam());
  bool inside = false;
  worker.RunAndWait([&] { inside = worker.OnWorker(); });
  EXPECT_TRUE(inside);
  EXPECT_FALSE(worker.OnWorker());
}

// A report that asks the SDK for more runs at once, inside the first.
TEST_P(AdWorkerThreadTest, ATaskPostedFromTheWorkerRunsAtOnce) {
  AdWorkerThread worker(GetParam());
  std::vector<std::string> order;
  worker.RunAndWait([&] {
    order.push_back("outer");
    // Queuing this behind the running task would deadlock a real worker, which would be waiting
    // for itself.
    worker.RunAndWait([&] { order.push_back("inner"); });
    order.push_back("outer again");
  });
  EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner", "outer again"}));
}

TEST_P(AdWorkerThreadTest, TheWorkerIsItsOwnThreadOnlyWhenThreadsExist) {
  AdWorkerThread worker(GetParam());
  std::thread::id ran;
  worker.RunAndWait([&] { ran = std::this_thread::get_id(); });
  // The id matches in both modes; without threads it is the id of the caller.
  EXPECT_EQ(ran, worker.id());
  EXPECT_EQ(ran == std::this_thread::get_id(), GetParam() == ThreadMode::Inline);
}

TEST_P(AdWorkerThreadTest, AThrowingTaskLeavesTheCallerOffTheWorker) {
  // An exception that leaves a thread's function calls std::terminate, so this can be tried only
  // in inline mode.
  if (GetParam() == ThreadMode::Worker) GTEST_SKIP() << "a worker's task must not throw (it would end the process)";
  AdWorkerThread worker(GetParam());
  EXPECT_THROW(worker.RunAndWait([] { throw std::runtime_error("report failed"); }), std::runtime_error);
  // The mark that says "on the worker" must be undone when the task leaves by an exception too;
  // otherwise later calls would take the caller for the worker.
  EXPECT_FALSE(worker.OnWorker());
}

INSTANTIATE_TEST_SUITE_P(BothModes, AdWorkerThreadTest, testing::Values(ThreadMode::Worker, ThreadMode::Inline),
                         [](const auto& info) { return info.param == ThreadMode::Worker ? "Worker" : "Inline"; });

}  // namespace
