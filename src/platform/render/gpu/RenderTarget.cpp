/*
 * Keeps a framebuffer whose colour is a texture, so later passes can sample it, and whose depth is
 * a renderbuffer. Construction and a change of size share one allocation, which ends with the
 * window's framebuffer bound, so Bind must follow Resize before drawing.
 */
#include "platform/render/gpu/RenderTarget.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/engine/Log.h"

namespace engine {

RenderTarget::RenderTarget(PixelSize size) : size_(size) { Allocate(); }

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Resize(PixelSize size) {
  // An equal size keeps the picture; otherwise its contents go and a colorTexture() name taken
  // earlier is stale.
  if (size == size_) return;
  Release();
  size_ = size;
  Allocate();
}

void RenderTarget::Allocate() {
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.width, size_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // There is only mip level 0, and the default minifying filter needs mipmaps to sample.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.width, size_.height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Debug::LogError("render: the driver refuses an offscreen picture of " + std::to_string(size_.width) + "x" +
                    std::to_string(size_.height));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &color_);
  // GL ignores name 0 on deletion, so a repeated release does nothing.
  framebuffer_ = color_ = depth_ = 0;
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // The viewport belongs to the context, not the framebuffer; the scissor stays as the caller set
  // it.
  glViewport(0, 0, size_.width, size_.height);
}

void RenderTarget::BlitToWindow(int x, int y, int width, int height) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor test clips this copy too; linear filtering is allowed for colour only, not depth.
  glBlitFramebuffer(0, 0, size_.width, size_.height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
