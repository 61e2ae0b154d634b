// The health of whatever carries it; read by scene content, changed by none.
#pragma once

#include "platform/engine/Component.h"

class StatusInGame : public engine::Component {
 public:
  float hp = 100.0f;
};
