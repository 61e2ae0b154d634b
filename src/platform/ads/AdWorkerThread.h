// The primary SDK's callback thread: a real thread that runs one task at a
// time while the caller waits, so the SDK's reports really come from another
// thread yet in a fixed order. A task posted from the worker itself runs at
// once (a report that asks the SDK for more). Without worker threads
// (ThreadMode::Inline) the task runs on the caller's thread inside the call,
// which then counts as the worker.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/engine/WorkerThreads.h"

namespace engine::ads {

class AdWorkerThread {
 public:
  explicit AdWorkerThread(ThreadMode mode = kDefaultThreadMode) : mode_(mode) {}
  ~AdWorkerThread();
  AdWorkerThread(const AdWorkerThread&) = delete;
  AdWorkerThread& operator=(const AdWorkerThread&) = delete;

  // Runs task on the worker thread and returns when it has finished.
  void RunAndWait(std::function<void()> task);
  bool OnWorker() const;
  std::thread::id id();  // starts the thread when it is not running; inline: the caller's

 private:
  void EnsureStarted();
  void Loop();
  void RunInline(const std::function<void()>& task);

  ThreadMode mode_;
  bool runningInline_ = false;  // inline mode: a task is running now

  std::mutex runMutex_;  // one caller at a time
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::function<void()> task_;
  bool hasTask_ = false;
  bool stopping_ = false;
  std::thread thread_;
  std::atomic<std::thread::id> id_{};
};

}  // namespace engine::ads
