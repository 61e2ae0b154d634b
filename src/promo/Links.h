// One cross-promotion slot of the promotion manager.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Texture2D.h"

namespace promo {

struct Links {
  std::string name;     // the slot's label; nothing reads it
  std::string TextUrl;  // a text whose whole body is the store link
  std::string ImageUrl;
  std::optional<std::string> Link;               // unset until downloaded
  std::shared_ptr<engine::Texture2D> CpTexture;  // null until downloaded
};

}  // namespace promo
