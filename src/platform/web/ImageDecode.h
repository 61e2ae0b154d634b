// A downloaded picture (PNG, JPEG, ...) turned into a texture, refusing
// anything larger than the limit before its pixels are decoded.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Result.h"
#include "platform/ui/Texture2D.h"

namespace engine {

Result<std::shared_ptr<Texture2D>> DecodeImage(std::string_view bytes, int maxSide, std::string name);

}  // namespace engine
