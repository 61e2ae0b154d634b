// Where the primary SDK places a banner view on the screen.
#pragma once

namespace engine::ads {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

const char* ToString(AdPosition position);

}  // namespace engine::ads
