// The game's desktop icon, drawn in code in the menu's flat colours: a pizza
// with a slice gone, speed lines behind it, on the menu's dark brown.
#pragma once

#include <cstdint>
#include <vector>

namespace app {

struct IconImage {
  int size = 0;               // width and height in pixels
  std::vector<uint8_t> rgba;  // size * size pixels, row by row from the top
};

// Any size from 1 up; each pixel is averaged from a 4x4 grid of samples so
// small sizes keep smooth edges.
IconImage PaintIcon(int size);

}  // namespace app
