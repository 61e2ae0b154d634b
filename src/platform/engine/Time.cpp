/*
 * Reads the current engine's TimeState, narrowing its double seconds to float; the only write is
 * the time scale, where a negative value becomes 0.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace engine::Time {

namespace {
const TimeState& Clock() { return Engine::Current().time(); }
}  // namespace

float deltaTime() {
  const auto& t = Clock();
  return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float unscaledDeltaTime() { return static_cast<float>(Clock().unscaledDeltaTime); }
float fixedDeltaTime() { return static_cast<float>(Clock().fixedDeltaTime); }
float time() { return static_cast<float>(Clock().time); }
float unscaledTime() { return static_cast<float>(Clock().unscaledTime); }
// The same per-frame value as unscaledTime, so two calls within one frame agree; no system clock
// is read here.
float realtimeSinceStartup() { return static_cast<float>(Clock().unscaledTime); }
float timeScale() { return static_cast<float>(Clock().timeScale); }
void SetTimeScale(double scale) { Engine::Current().time().timeScale = scale < 0 ? 0 : scale; }
uint64_t frameCount() { return Clock().frameCount; }

}  // namespace engine::Time
