// The bar of the loading scenes: mirrors the scene loader's percentage on a
// slider (set up for 0..100 in the scene) on this component's own object.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Slider.h"

class ProgressBar : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;  // taken from this object at Start

  void Start() override;
  void Update() override;
};
