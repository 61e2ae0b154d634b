// Holds one child per bike model and shows the one matching the player's
// chosen bike ("Selected_Car", counted from 0 among the children).
#pragma once

#include "platform/engine/Component.h"

class CallerToActive : public engine::Component {
 public:
  void Start() override;
};
