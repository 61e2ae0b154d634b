/*
 * Holds a frame rate by sleeping: FrameCapFor picks the rate, the constructor turns it into an
 * interval, and each Wait moves one stored due time on by that interval. Clock and sleep both come
 * in through Timing.
 */
#include "platform/render/FramePacer.h"

#include <thread>

#include "platform/engine/Settings.h"

namespace engine {

void DeclareFrameCapSettings() {
  Settings::Instance().Declare(kMaxFpsSetting, 0,
                               "frames per second the window shows at most (0: the display's refresh)",
                               SettingRange{0, kLargestMaxFps});
}

int FrameCapFor(int maxFps, int refreshRate, bool vsyncPaces) {
  if (maxFps > 0) return maxFps;
  if (vsyncPaces) return 0;
  return refreshRate > 0 ? refreshRate : kDefaultRefreshRate;
}

FramePacer::Timing FramePacer::SystemTiming() {
  return {[] { return Clock::now(); }, [](Clock::time_point due) { std::this_thread::sleep_until(due); }};
}

FramePacer::FramePacer(int framesPerSecond, Timing timing) : timing_(std::move(timing)) {
  if (framesPerSecond > 0)
    interval_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
}

void FramePacer::Wait() {
  if (interval_ <= Clock::duration::zero()) return;
  const Clock::time_point now = timing_.now();
  if (!due_) {  // the first frame shown: the count starts here
    due_ = now;
    return;
  }
  const Clock::time_point due = *due_ + interval_;
  // At a 20 ms interval, a frame due at 120 but shown at 130 makes the next one due at 150, not
  // 140.
  if (due <= now) {
    due_ = now;
    return;
  }
  // Counted from the last due time, not from now, so oversleeping does not add up.
  due_ = due;
  timing_.sleepUntil(due);
}

}  // namespace engine
