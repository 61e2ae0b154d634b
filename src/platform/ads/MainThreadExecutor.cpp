/*
 * Carries work from other threads to the main thread through one locked queue, which Update
 * empties in a batch and runs in order.
 */
#include "platform/ads/MainThreadExecutor.h"

#include <utility>

namespace engine::ads {

namespace {

std::mutex& QueueMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<std::function<void()>>& Queue() {
  static std::vector<std::function<void()>> queue;
  return queue;
}

}  // namespace

void MainThreadExecutor::Enqueue(std::function<void()> body) {
  if (!body) return;
  std::lock_guard lock(QueueMutex());
  Queue().push_back(std::move(body));
}

void MainThreadExecutor::Update() {
  std::vector<std::function<void()>> bodies;
  {
    std::lock_guard lock(QueueMutex());
    // The swap leaves the shared queue empty and the bodies run unlocked, so a body may call
    // Enqueue without deadlock.
    bodies.swap(Queue());
  }
  for (auto& body : bodies) body();
}

size_t MainThreadExecutor::PendingCount() {
  std::lock_guard lock(QueueMutex());
  return Queue().size();
}

void MainThreadExecutor::ResetStatics() {
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(QueueMutex());
    // The dropped bodies are destroyed after the lock is released, so a captured object's
    // destructor may use the queue.
    dropped.swap(Queue());
  }
}

}  // namespace engine::ads
