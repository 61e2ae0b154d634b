// The showcase camera: dragging the pointer sideways turns the target (five
// pixels a degree), letting go leaves it turning slowly on its own, and the
// camera swings after the target's heading.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

class CamRotate : public engine::Component {
 public:
  static constexpr float kPixelsPerDegree = 5.0f;
  static constexpr float kFollowRate = 10.0f;  // camera catch-up, per second

  engine::Ref<engine::Transform> camObj;
  engine::Ref<engine::Transform> target;
  float speed = 0.0f;  // degrees per second while nobody drags
  engine::Vector2 prevPos{0, 0};

  void Update() override;

 private:
  void TurnTarget(float degrees);
};
