// Turns touches (and mouse presses) that begin this frame into button
// presses: the top-most button under the point is clicked, as a phone's
// event system does.
#pragma once

#include "platform/engine/Engine.h"

namespace engine {

class PointerRouter : public FrameHook {
 public:
  explicit PointerRouter(Engine& engine);
  ~PointerRouter() override;
  PointerRouter(const PointerRouter&) = delete;
  PointerRouter& operator=(const PointerRouter&) = delete;

  void AfterUpdate() override;

 private:
  void Press(Vector2 screenPoint);
  Engine& engine_;
};

}  // namespace engine
