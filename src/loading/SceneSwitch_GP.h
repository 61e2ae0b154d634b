// Returns to the main menu through the loading scene after a timed hold.
#pragma once

#include "platform/engine/Component.h"

class SceneSwitch_GP : public engine::Component {
 public:
  int time = 0;  // seconds of scaled time before the switch (scene content)

  void Start() override;
  void Switch();
};
