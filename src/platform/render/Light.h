// A light the scene's shading uses: the first enabled directional light
// lights the world in its colour times its intensity.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color{1, 1, 1, 1};
  float intensity = 1;

  // The first enabled directional light on an active object; nullptr without one.
  static Light* MainDirectional();
};

}  // namespace engine
