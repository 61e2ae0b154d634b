// crust-shot-check: tells a drawn frame from a blank one. Used by the desktop
// test to judge the game's screenshot from outside the game.
//   crust-shot-check FILE.png [MIN_COLOURS] [MAX_DOMINANT_SHARE]
#include <cstdlib>
#include <iostream>
#include <span>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "platform/render/ImageStats.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: crust-shot-check FILE.png [MIN_COLOURS] [MAX_DOMINANT_SHARE]\n";
    return 2;
  }
  const size_t minColours = argc > 2 ? std::stoul(argv[2]) : 16;
  const double maxDominant = argc > 3 ? std::stod(argv[3]) : 0.95;
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(argv[1], &width, &height, &channels, 4);
  if (!pixels) {
    std::cerr << "crust-shot-check: cannot read " << argv[1] << ": " << stbi_failure_reason() << "\n";
    return 1;
  }
  const auto stats = engine::MeasureImage(std::span<const uint8_t>(pixels, static_cast<size_t>(width) * height * 4));
  stbi_image_free(pixels);
  std::cout << argv[1] << ": " << width << "x" << height << ", " << stats.distinctColors
            << " colours, the commonest covers " << stats.dominantShare * 100 << "%\n";
  if (stats.distinctColors < minColours || stats.dominantShare > maxDominant) {
    std::cout << "crust-shot-check: too plain to be a drawn frame (wanted at least " << minColours
              << " colours and no colour over " << maxDominant * 100 << "%)\n";
    return 1;
  }
  return 0;
}
