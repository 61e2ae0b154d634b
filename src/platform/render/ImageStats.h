// What a captured frame holds, to tell a drawn frame from a blank one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

struct ImageStats {
  size_t pixels = 0;
  size_t distinctColors = 0;  // RGB values, alpha ignored
  double dominantShare = 0;   // the most common colour's share of the pixels, 0..1
};

// rgba: width * height * 4 bytes; a shorter buffer counts only its whole pixels.
ImageStats MeasureImage(std::span<const uint8_t> rgba);

}  // namespace engine
