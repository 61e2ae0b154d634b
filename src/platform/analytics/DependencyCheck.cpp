/*
 * Runs one check whose answer is held back until Finish or the destructor ends the wait. With a
 * worker, the thread sleeps on the condition variable and then posts the continuation; inline, the
 * same data waits in the held members and Stop posts it directly. The first outcome set wins, so
 * destroying a finished check changes nothing.
 */
#include "platform/analytics/DependencyCheck.h"

namespace engine {

DependencyCheck::DependencyCheck(DependencyStatus result, double dueTime,
                                 std::function<void(DependencyStatus)> continuation, MainThreadQueue& queue,
                                 ThreadMode mode)
    : dueTime_(dueTime) {
  if (mode == ThreadMode::Inline) {
    heldContinuation_ = std::move(continuation);
    heldResult_ = result;
    heldQueue_ = &queue;
    return;
  }
  worker_ = std::thread([this, result, continuation = std::move(continuation), &queue]() mutable {
    Run(result, std::move(continuation), queue);
  });
}

DependencyCheck::~DependencyCheck() { Stop(Outcome::Abandon); }

void DependencyCheck::Finish() { Stop(Outcome::Answer); }

void DependencyCheck::Stop(Outcome outcome) {
  // Only the inline constructor path sets heldQueue_, so a null pointer means a worker mode check.
  if (heldQueue_) return StopInline(outcome);
  {
    std::lock_guard lock(mutex_);
    if (outcome_ == Outcome::Waiting) outcome_ = outcome;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

void DependencyCheck::StopInline(Outcome outcome) {
  if (outcome_ != Outcome::Waiting) return;
  outcome_ = outcome;
  if (outcome == Outcome::Abandon) return;
  heldQueue_->Post([continuation = std::move(heldContinuation_), result = heldResult_] { continuation(result); });
}

void DependencyCheck::Run(DependencyStatus result, std::function<void(DependencyStatus)> continuation,
                          MainThreadQueue& queue) {
  std::unique_lock lock(mutex_);
  // The predicate also covers a release that came before the worker began to wait.
  wake_.wait(lock, [this] { return outcome_ != Outcome::Waiting; });
  if (outcome_ == Outcome::Abandon) return;
  lock.unlock();
  queue.Post([continuation = std::move(continuation), result] { continuation(result); });
}

}  // namespace engine
