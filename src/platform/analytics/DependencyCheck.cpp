#include "platform/analytics/DependencyCheck.h"

namespace engine {

DependencyCheck::DependencyCheck(DependencyStatus result, double dueTime,
                                 std::function<void(DependencyStatus)> continuation, MainThreadQueue& queue)
    : dueTime_(dueTime) {
  worker_ = std::thread([this, result, continuation = std::move(continuation), &queue]() mutable {
    Run(result, std::move(continuation), queue);
  });
}

DependencyCheck::~DependencyCheck() { Stop(Outcome::Abandon); }

void DependencyCheck::Finish() { Stop(Outcome::Answer); }

void DependencyCheck::Stop(Outcome outcome) {
  {
    std::lock_guard lock(mutex_);
    if (outcome_ == Outcome::Waiting) outcome_ = outcome;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

void DependencyCheck::Run(DependencyStatus result, std::function<void(DependencyStatus)> continuation,
                          MainThreadQueue& queue) {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return outcome_ != Outcome::Waiting; });
  if (outcome_ == Outcome::Abandon) return;
  lock.unlock();
  queue.Post([continuation = std::move(continuation), result] { continuation(result); });
}

}  // namespace engine
