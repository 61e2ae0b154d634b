#include "platform/ads/AdWorkerThread.h"

#include <utility>

namespace engine::ads {

AdWorkerThread::~AdWorkerThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void AdWorkerThread::RunAndWait(std::function<void()> task) {
  if (OnWorker()) {
    task();
    return;
  }
  if (mode_ == ThreadMode::Inline) return RunInline(task);
  std::lock_guard caller(runMutex_);
  EnsureStarted();
  std::unique_lock lock(mutex_);
  task_ = std::move(task);
  hasTask_ = true;
  wake_.notify_all();
  done_.wait(lock, [this] { return !hasTask_; });
}

void AdWorkerThread::RunInline(const std::function<void()>& task) {
  runningInline_ = true;
  // Reset even when the task throws, so later calls are not taken as nested.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{runningInline_};
  task();
}

bool AdWorkerThread::OnWorker() const {
  if (mode_ == ThreadMode::Inline) return runningInline_;
  return std::this_thread::get_id() == id_.load();
}

std::thread::id AdWorkerThread::id() {
  if (mode_ == ThreadMode::Inline) return std::this_thread::get_id();
  std::lock_guard caller(runMutex_);
  EnsureStarted();
  return id_.load();
}

// Called with runMutex_ held, so only one caller starts the thread.
void AdWorkerThread::EnsureStarted() {
  if (thread_.joinable()) return;
  // Held until the id is published: the worker cannot take a task before.
  std::lock_guard lock(mutex_);
  thread_ = std::thread([this] { Loop(); });
  id_.store(thread_.get_id());
}

void AdWorkerThread::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return hasTask_ || stopping_; });
    if (hasTask_) {
      auto task = std::move(task_);
      task_ = nullptr;
      lock.unlock();
      task();
      lock.lock();
      hasTask_ = false;
      done_.notify_all();
      continue;
    }
    if (stopping_) return;
  }
}

}  // namespace engine::ads
