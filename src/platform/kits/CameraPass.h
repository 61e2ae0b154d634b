// Every frame, each enabled camera renders once, lower depth first, with its
// listeners' pre- and post-render hooks around it. Headless the draw is empty;
// the window's renderer gives the GL pass as the draw.
#pragma once

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/kits/Camera.h"

namespace engine {

class CameraPass : public FrameHook {
 public:
  explicit CameraPass(Engine& engine);
  ~CameraPass() override;
  CameraPass(const CameraPass&) = delete;
  CameraPass& operator=(const CameraPass&) = delete;

  void SetDraw(std::function<void(Camera&)> draw) { draw_ = std::move(draw); }
  void Render() override;

 private:
  Engine& engine_;
  std::function<void(Camera&)> draw_;
};

}  // namespace engine
