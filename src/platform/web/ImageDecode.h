// A downloaded picture (PNG, JPEG, ...) turned into a texture, refusing
// anything larger than the limit before its pixels are decoded.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Result.h"
#include "platform/ui/Texture2D.h"
#include "platform/web/WebRequest.h"

namespace engine {

Result<std::shared_ptr<Texture2D>> DecodeImage(std::string_view bytes, int maxSide, std::string name);

// An image request's answer: its body decoded into `result.texture`, or why not
// into `result.error`.
void DecodeImageInto(WebResult& result, int maxSide, const std::string& name);

}  // namespace engine
