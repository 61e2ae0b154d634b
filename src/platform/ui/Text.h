// A line or block of text on the canvas.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The display face is for titles; the text face for everything else.
enum class FontFace { Text, Display };

class Text : public Component {
 public:
  std::string text;
  int fontSize = 14;  // canvas units
  Color color{};
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontFace face = FontFace::Text;
};

}  // namespace engine
