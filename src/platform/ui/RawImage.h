// A texture shown as it is (downloaded banners); nothing is drawn without one.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Texture2D.h"

namespace engine {

class RawImage : public Component {
 public:
  std::shared_ptr<Texture2D> texture;
  Color color{};  // tint, alpha included
};

}  // namespace engine
