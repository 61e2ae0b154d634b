#include "platform/ui/RenderTexture.h"

#include <utility>

namespace engine {

RenderTexture::RenderTexture(int width, int height, std::string name) : Texture2D(width, height, std::move(name)) {}

}  // namespace engine
