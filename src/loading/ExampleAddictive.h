// Demonstration of the additive load: a slider on this component's own
// object shows the progress while "AddictiveScene" is added.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Slider.h"

class ExampleAddictive : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;  // taken from this object at Start

  void Start() override;
  void Update() override;
  // The button: shows the slider while the scene is being added.
  void LoadAsync();
};
