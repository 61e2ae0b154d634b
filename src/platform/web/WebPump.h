// Hands web answers to their requests at the start of each frame. Made on a
// kept, hidden object ("WebPump") the first time a request is made in an
// engine, so callers never place it themselves.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace engine {

class WebPump : public Component, public FrameHook {
 public:
  WebPump() = default;
  WebPump(const WebPump& other) : Component(other), FrameHook() {}
  ~WebPump() override;

  void Awake() override;
  void OnDestroy() override;
  void FrameStart() override;

  static void EnsureForCurrentEngine();

 private:
  void Detach();
  Engine* engine_ = nullptr;
};

}  // namespace engine
