// Keeps a window's frames from coming faster than the display shows them:
// after each frame it sleeps until the next one is due. Where the driver's
// vsync already holds the swap to the display's rate, no cap is needed.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace engine {

// The window's frame-rate setting: 0 caps at the display's refresh.
inline constexpr const char* kMaxFpsSetting = "window.max_fps";
inline constexpr int kLargestMaxFps = 1000;
void DeclareFrameCapSettings();

// Frames per second the display's refresh stands for when it is unknown
// (a virtual display reports none).
inline constexpr int kDefaultRefreshRate = 60;

// The rate to cap at, 0 for none: maxFps when set, else the display's
// refresh (kDefaultRefreshRate when refreshRate is 0), but none when vsync
// paces the swap at the refresh already.
int FrameCapFor(int maxFps, int refreshRate, bool vsyncPaces);

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  struct Timing {
    std::function<Clock::time_point()> now;
    std::function<void(Clock::time_point)> sleepUntil;
  };
  static Timing SystemTiming();

  // framesPerSecond <= 0: Wait never waits.
  explicit FramePacer(int framesPerSecond, Timing timing = SystemTiming());

  // Once a frame, after it is shown: sleeps until the next frame is due. A
  // frame that ran late starts the count afresh, so no burst of frames
  // follows a slow one.
  void Wait();
  Clock::duration interval() const { return interval_; }

 private:
  Clock::duration interval_{};
  Timing timing_;
  std::optional<Clock::time_point> due_;
};

}  // namespace engine
