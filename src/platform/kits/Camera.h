// A camera's lens: field of view and clipping distances. The desktop renderer
// draws through Camera::main(); headless, the values are only kept.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  // The first enabled camera in an active object tagged "MainCamera", else
  // the first enabled camera at all; nullptr when there is none.
  static Camera* main();
};

}  // namespace engine
