/*
 * Lets a render texture give up its GPU side once, by hand or on destruction.
 */
#include "platform/ui/RenderTexture.h"

#include <utility>

namespace engine {

std::function<void(const RenderTexture&)> RenderTexture::onRelease;

RenderTexture::RenderTexture(int width, int height, std::string name, int depth)
    : Texture2D(width, height, std::move(name)), depth(depth) {}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Release() {
  if (released_) return;
  // Set first, so the destructor stays silent after an explicit Release.
  released_ = true;
  if (onRelease) onRelease(*this);
}

}  // namespace engine
