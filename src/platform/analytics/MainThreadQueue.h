// Work handed from the SDK's threads to the main thread, run in the order it
// was posted when the main thread pumps it.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  // Any thread.
  void Post(std::function<void()> work);
  // Main thread: runs what was posted before the call; work posted while it
  // runs waits for the next pump.
  void RunAll();
  void Clear();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
