// A picture a camera draws into (Camera::targetTexture), shown by a raw image
// like any other texture. Its real pixels live on the GPU: the desktop
// renderer redraws it each frame a raw image shows it. Headless, and in the
// CPU pixels it inherits, it stays transparent black.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Texture2D.h"

namespace engine {

// Also a reflected object (on no game object), so scenario files read its
// size and flags through whatever holds it.
class RenderTexture : public Texture2D, public Component {
 public:
  RenderTexture(int width, int height, std::string name = {}, int depth = 0);
  ~RenderTexture() override;

  int depth;                  // bits of its depth buffer, 0 for none
  bool isPowerOfTwo = false;  // a hint that its size is a power of two
  bool dontSave = false;      // never written with a scene

  // Frees its GPU side now (told to onRelease); the CPU side stays.
  void Release();
  bool released() const { return released_; }
  // Set by the window's renderer: drops the GL objects made for a texture.
  static std::function<void(const RenderTexture&)> onRelease;

 private:
  bool released_ = false;
};

}  // namespace engine
