// The primary SDK's main-thread executor. SDK callbacks arrive on the SDK's
// worker thread; a handler that touches game state hands its body to
// Enqueue, and Update() runs the bodies queued so far, in order, on the main
// thread. The engine runs Update() once per frame right after the
// components' Update (AdSdkPump, a hook the SDK installs itself), so a body
// queued during a frame's callbacks runs in that frame's pump or the next.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine::ads {

class MainThreadExecutor {
 public:
  // Any thread.
  static void Enqueue(std::function<void()> body);
  // Main thread. Bodies queued while it runs wait for the next Update().
  static void Update();
  static size_t PendingCount();
  // Drops what is queued (a fresh app run).
  static void ResetStatics();
};

}  // namespace engine::ads
