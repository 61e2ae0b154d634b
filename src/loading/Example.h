// Demonstration buttons of the scene loader: the big scene behind either
// loading scene.
#pragma once

#include "platform/engine/Component.h"

class Example : public engine::Component {
 public:
  // Behind "LoadScreen", taking over as soon as it is ready.
  void Loadlevel();
  // Behind "LoadScreenPressToContinue", waiting for a key press.
  void Loadlevel2();
};
