// Drives the simulated store from the frame loop: after each frame's Update
// it delivers the purchase results that are due. Made on a kept, hidden
// object ("BillingPump") the first time a purchase flow starts in an engine.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace engine::billing {

class BillingPump : public Component, public FrameHook {
 public:
  BillingPump() = default;
  BillingPump(const BillingPump& other) : Component(other), FrameHook() {}
  ~BillingPump() override;

  void Awake() override;
  void OnDestroy() override;
  void AfterUpdate() override;

  static void EnsureForCurrentEngine();

 private:
  void Detach();
  Engine* engine_ = nullptr;
};

}  // namespace engine::billing
