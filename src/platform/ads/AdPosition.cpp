/*
 * Gives each banner position its name as text.
 */
#include "platform/ads/AdPosition.h"

namespace engine::ads {

const char* ToString(AdPosition position) {
  switch (position) {
    case AdPosition::Top: return "Top";
    case AdPosition::Bottom: return "Bottom";
    case AdPosition::TopLeft: return "TopLeft";
    case AdPosition::TopRight: return "TopRight";
    case AdPosition::BottomLeft: return "BottomLeft";
    case AdPosition::BottomRight: return "BottomRight";
    case AdPosition::Center: return "Center";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Top";
}

}  // namespace engine::ads
