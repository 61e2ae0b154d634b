// Removes a short-lived thing (an effect, a spark) a while after it appears.
#pragma once

#include "platform/engine/Component.h"

class DestroyObject : public engine::Component {
 public:
  float time = 3.0f;  // seconds of game time before the object goes

  void Start() override;
};
