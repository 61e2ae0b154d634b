// A picture a camera draws into (Camera::targetTexture), shown by a raw image
// like any other texture. Its real pixels live on the GPU: the desktop
// renderer redraws it each frame a raw image shows it. Headless, and in the
// CPU pixels it inherits, it stays transparent black.
#pragma once

#include <string>

#include "platform/ui/Texture2D.h"

namespace engine {

class RenderTexture : public Texture2D {
 public:
  RenderTexture(int width, int height, std::string name = {});
};

}  // namespace engine
