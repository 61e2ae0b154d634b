// A sprite or flat colour on the canvas; a filled image shows only the
// fillAmount fraction of itself (progress bars, timers).
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Image : public Component {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  Color color{};       // alpha included
  std::string sprite;  // sprite asset name; empty draws a flat colour
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // The theme's shape: corners rounded by this many canvas units, and an
  // edge of edgeWidth units in edgeColor drawn inside the rect.
  float cornerRadius = 0;
  float edgeWidth = 0;
  Color edgeColor{0, 0, 0, 0};
  // A radial fill drawn as a ring this thick around the inscribed circle
  // (countdown rings, gauges); 0 fills the whole rect.
  float ringWidth = 0;
  // When set, the colour at the top edge of an unrounded image: a vertical
  // gradient from color at the bottom (backdrops).
  Color topColor{0, 0, 0, 0};

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a NaN (a 0/0 progress) is ignored.
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
