// Game time. Headless, every frame is exactly the configured step, so runs
// repeat exactly; on the desktop it is the measured frame length.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
  static constexpr double kMaxDelta = 0.3333;  // longest frame the game sees
  double timeScale = 1.0;
  double fixedDeltaTime = 0.02;
  double unscaledDeltaTime = 0;
  double deltaTime = 0;  // min(unscaled, kMaxDelta) * timeScale of this frame
  double time = 0;       // scaled seconds since start
  double unscaledTime = 0;
  double fixedAccumulator = 0;
  // Unscaled time spent in the background since the last game frame; the
  // next game frame's unscaled delta takes it in (and deltaTime clamps it).
  double backgroundSeconds = 0;
  uint64_t frameCount = 0;  // game frames
  uint64_t tickCount = 0;   // game frames and background frames: the ad networks' frame clock
  bool inFixedStep = false;
};

// Game code's view of the current engine's clock.
namespace Time {
// Inside FixedUpdate this is the fixed step.
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
float time();
float unscaledTime();
float realtimeSinceStartup();
float timeScale();
// Takes effect from the next frame.
void SetTimeScale(double scale);
uint64_t frameCount();
}  // namespace Time

}  // namespace engine
