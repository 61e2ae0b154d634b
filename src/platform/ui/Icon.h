// A small picture drawn in code from circles, bars and triangles, filling
// its rect (kept square, centred), with a dark outline.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class IconShape { Coin, Star, Clock, Pause, Pin, Lock, Play, Gear, Cart, Video };

class Icon : public Component {
 public:
  IconShape shape = IconShape::Coin;
  Color color{1, 1, 1, 1};
  Color outline{0, 0, 0, 0.85f};
};

}  // namespace engine
