// A multicast event of an ad object, as mobile ad SDKs expose them: every
// `+=` adds one more handler (the same handler added twice runs twice), and
// the SDK runs them in the order added, on whatever thread it reports from.
// Adding and invoking may happen on different threads.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::ads {

template <typename... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  AdEvent() = default;
  AdEvent(const AdEvent&) = delete;
  AdEvent& operator=(const AdEvent&) = delete;

  AdEvent& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  void Add(Handler handler) {
    if (!handler) return;
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }
  size_t Count() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }
  // Runs a snapshot of the handlers, so a handler may add more (they run at
  // the next report) without deadlocking.
  void Invoke(Args... args) const {
    std::vector<Handler> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = handlers_;
    }
    for (const auto& handler : snapshot) handler(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Handler> handlers_;
};

}  // namespace engine::ads
