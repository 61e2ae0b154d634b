// The steps of one frame, in the order Engine::Frame runs them (the order is
// the engine contract; see the comment above Engine::Frame).
#pragma once

#include <cstdint>

namespace engine {

enum class FramePhase : uint8_t {
  Idle,        // between frames: set-up, tests, the scenario runner
  SceneLoads,  // pending scene loads take effect
  Starts,      // components waiting to start get Start
  FixedSteps,  // FixedUpdate, physics and its contacts
  Update,      // Update, then per-frame services
  Sequences,   // sequences resume, delayed calls and destroys fall due
  EndOfFrame,  // LateUpdate, rendering, end-of-frame waits, destruction
};

}  // namespace engine
