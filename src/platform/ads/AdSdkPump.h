// Drives the simulated ad networks from the frame loop: each frame, right
// after the components' Update, it advances the networks' clock by the
// frame's unscaled length, delivers the callbacks that fall due (primary ones
// on the SDK's worker thread, waiting for each) and then runs the
// main-thread executor; then it tells the application whether a full-screen
// ad has covered it. The SDKs create one on a kept, hidden object
// ("AdSdkPump") the first time they are used in an engine, so callers never
// place it themselves; a test may add it to an object of its own instead.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace engine::ads {

class AdSdkPump : public Component, public FrameHook {
 public:
  AdSdkPump() = default;
  AdSdkPump(const AdSdkPump& other) : Component(other), FrameHook() {}
  ~AdSdkPump() override;

  void Awake() override;
  void OnDestroy() override;
  void AfterUpdate() override;
  // The networks go on in the background; the executor's bodies wait.
  void BackgroundUpdate() override;

  // Makes sure the current engine has a pump (creating the hidden object);
  // does nothing without an engine.
  static void EnsureForCurrentEngine();

 private:
  void Detach();
  Engine* engine_ = nullptr;
};

}  // namespace engine::ads
