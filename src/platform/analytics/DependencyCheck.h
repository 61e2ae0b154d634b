// One run of the analytics SDK's dependency check on its own worker thread.
// The worker answers only when the main thread says the check's time has
// come, so headless runs on the virtual clock stay repeatable while the
// answer still crosses threads as it does on a phone. Without worker
// threads (ThreadMode::Inline) the release itself posts the answer.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/analytics/AnalyticsSdk.h"
#include "platform/analytics/MainThreadQueue.h"
#include "platform/engine/WorkerThreads.h"

namespace engine {

class DependencyCheck {
 public:
  // The worker posts continuation(result) to queue once released.
  DependencyCheck(DependencyStatus result, double dueTime, std::function<void(DependencyStatus)> continuation,
                  MainThreadQueue& queue, ThreadMode mode = kDefaultThreadMode);
  // A check never released is abandoned: its continuation never runs.
  ~DependencyCheck();
  DependencyCheck(const DependencyCheck&) = delete;
  DependencyCheck& operator=(const DependencyCheck&) = delete;

  // Unscaled engine time at which the check answers.
  double dueTime() const { return dueTime_; }
  // Lets the worker answer and waits until its continuation is posted.
  void Finish();

 private:
  enum class Outcome { Waiting, Answer, Abandon };
  void Run(DependencyStatus result, std::function<void(DependencyStatus)> continuation, MainThreadQueue& queue);
  void Stop(Outcome outcome);
  void StopInline(Outcome outcome);

  double dueTime_;
  std::mutex mutex_;
  std::condition_variable wake_;
  Outcome outcome_ = Outcome::Waiting;
  std::thread worker_;
  // Inline mode: what the worker would post.
  std::function<void(DependencyStatus)> heldContinuation_;
  DependencyStatus heldResult_{};
  MainThreadQueue* heldQueue_ = nullptr;
};

}  // namespace engine
