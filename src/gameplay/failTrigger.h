// On the volumes that bound the play area: the player's bike leaving one
// fails the level and drops through the world while the camera stays put.
#pragma once

#include "platform/engine/Component.h"

class failTrigger : public engine::Component {
 public:
  void OnTriggerExit(engine::Collider& other) override;
};
