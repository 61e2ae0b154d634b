/*
 * Sets up an image's CPU pixels and replaces them only as a whole.
 */
#include "platform/ui/Texture2D.h"

#include <algorithm>

namespace engine {

// The sides are clamped before they size the buffer: 2 by 3 gives 24 zero bytes.
Texture2D::Texture2D(int width, int height, std::string name)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      name_(std::move(name)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * kBytesPerPixel, 0) {}

bool Texture2D::SetPixels(std::vector<uint8_t> rgba) {
  if (rgba.size() != pixels_.size()) return false;
  pixels_ = std::move(rgba);
  return true;
}

}  // namespace engine
