// A camera's lens: field of view, clipping distances, the layers it sees and
// where its picture goes. The desktop renderer draws the screen through
// Camera::main() and each camera with a target texture into that texture;
// headless, the values are only kept.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/RenderTexture.h"

namespace engine {

class Camera : public Component {
 public:
  static constexpr uint32_t kEverything = 0xffffffffu;

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  uint32_t cullingMask = kEverything;  // bit n set: objects on layer n are drawn
  // Set: the camera draws into this texture, never onto the screen.
  std::shared_ptr<RenderTexture> targetTexture;

  // Whether objects on that layer (0..31) show through this camera.
  bool Draws(int layer) const;

  // The first enabled screen camera (no target texture) in an active object
  // tagged "MainCamera", else the first enabled screen camera at all;
  // nullptr when there is none.
  static Camera* main();
  // Enabled cameras on active objects that draw into a texture, in scene order.
  static std::vector<Camera*> TextureCameras();
};

}  // namespace engine
