// The water scene's camera, flown by keys: W and S move along the view,
// A and D to the sides; the arrow keys turn it (up and down tilt, left and
// right turn).
#pragma once

#include "platform/engine/Component.h"

namespace visual {

class FreeCamera : public engine::Component {
 public:
  float moveSpeed = 8;   // metres a second
  float turnSpeed = 60;  // degrees a second

  void Update() override;
};

}  // namespace visual
