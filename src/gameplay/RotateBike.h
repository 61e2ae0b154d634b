// The garage turntable: spins its object at a fixed step each frame, so the
// showcase turns faster on faster screens, as it always has.
#pragma once

#include "platform/engine/Component.h"

class RotateBike : public engine::Component {
 public:
  static constexpr float kDegreesPerFrame = 2.5f;

  void Update() override;
};
