// An offscreen picture: a colour texture with its own depth buffer. The
// scene is drawn into one at the preset's resolution scale and stretched onto
// the window; a camera with a target texture draws into one the UI shows.
#pragma once

#include "platform/render/RenderSettings.h"

namespace engine {

class RenderTarget {
 public:
  explicit RenderTarget(PixelSize size);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // New storage only when the size changes (a window resize, another preset).
  void Resize(PixelSize size);
  // Draws from now on go here, over the whole picture.
  void Bind() const;
  // Stretched (filtered) onto the window's framebuffer rectangle x, y, w, h.
  void BlitToWindow(int x, int y, int width, int height) const;

  PixelSize size() const { return size_; }
  unsigned colorTexture() const { return color_; }

 private:
  void Allocate();
  void Release();

  PixelSize size_;
  unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace engine
