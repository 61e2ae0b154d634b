// crust-shot-check: tells a drawn frame from a blank one, and compares two
// spots of one picture. Used by the desktop tests to judge the game's
// screenshots from outside the game.
//   crust-shot-check FILE.png [MIN_COLOURS] [MAX_DOMINANT_SHARE]
//   crust-shot-check --apart FILE.png X Y REF_X REF_Y MIN_DISTANCE
//   crust-shot-check --alike FILE.png X Y REF_X REF_Y MAX_DISTANCE
// X, Y: a spot as fractions of the width and height from the top left; its
// colour is the mean of the 9 x 9 pixels around it, and the distance between
// two spots the sum of their red, green and blue differences (0..765).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "platform/render/ImageStats.h"

namespace {

struct Picture {
  int width = 0, height = 0;
  unsigned char* pixels = nullptr;
};

std::array<double, 3> SpotColour(const Picture& picture, double fx, double fy) {
  const int cx = std::clamp(static_cast<int>(fx * picture.width), 0, picture.width - 1);
  const int cy = std::clamp(static_cast<int>(fy * picture.height), 0, picture.height - 1);
  std::array<double, 3> sum{};
  int count = 0;
  for (int y = std::max(cy - 4, 0); y <= std::min(cy + 4, picture.height - 1); ++y)
    for (int x = std::max(cx - 4, 0); x <= std::min(cx + 4, picture.width - 1); ++x) {
      const unsigned char* p = picture.pixels + (static_cast<size_t>(y) * picture.width + x) * 4;
      for (int c = 0; c < 3; ++c) sum[c] += p[c];
      ++count;
    }
  for (double& channel : sum) channel /= count;
  return sum;
}

int CompareSpots(const Picture& picture, char** argv, bool apart) {
  const auto a = SpotColour(picture, std::stod(argv[3]), std::stod(argv[4]));
  const auto b = SpotColour(picture, std::stod(argv[5]), std::stod(argv[6]));
  const double limit = std::stod(argv[7]);
  double distance = 0;
  for (int c = 0; c < 3; ++c) distance += std::abs(a[c] - b[c]);
  std::cout << argv[2] << ": spot (" << a[0] << ", " << a[1] << ", " << a[2] << ") and reference (" << b[0] << ", "
            << b[1] << ", " << b[2] << ") are " << distance << " apart\n";
  const bool ok = apart ? distance >= limit : distance <= limit;
  if (!ok) std::cout << "crust-shot-check: wanted " << (apart ? "at least " : "at most ") << limit << "\n";
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const bool compare = mode == "--apart" || mode == "--alike";
  if (argc < 2 || (compare && argc != 8)) {
    std::cerr << "usage: crust-shot-check FILE.png [MIN_COLOURS] [MAX_DOMINANT_SHARE]\n"
                 "       crust-shot-check --apart|--alike FILE.png X Y REF_X REF_Y DISTANCE\n";
    return 2;
  }
  const char* file = compare ? argv[2] : argv[1];
  Picture picture;
  int channels = 0;
  picture.pixels = stbi_load(file, &picture.width, &picture.height, &channels, 4);
  if (!picture.pixels) {
    std::cerr << "crust-shot-check: cannot read " << file << ": " << stbi_failure_reason() << "\n";
    return 1;
  }
  if (compare) {
    int result = 2;
    try {
      result = CompareSpots(picture, argv, mode == "--apart");
    } catch (const std::exception&) {
      std::cerr << "crust-shot-check: X, Y, REF_X, REF_Y and DISTANCE are numbers\n";
    }
    stbi_image_free(picture.pixels);
    return result;
  }
  const size_t minColours = argc > 2 ? std::stoul(argv[2]) : 16;
  const double maxDominant = argc > 3 ? std::stod(argv[3]) : 0.95;
  const auto stats = engine::MeasureImage(
      std::span<const uint8_t>(picture.pixels, static_cast<size_t>(picture.width) * picture.height * 4));
  stbi_image_free(picture.pixels);
  std::cout << file << ": " << picture.width << "x" << picture.height << ", " << stats.distinctColors
            << " colours, the commonest covers " << stats.dominantShare * 100 << "%\n";
  if (stats.distinctColors < minColours || stats.dominantShare > maxDominant) {
    std::cout << "crust-shot-check: too plain to be a drawn frame (wanted at least " << minColours
              << " colours and no colour over " << maxDominant * 100 << "%)\n";
    return 1;
  }
  return 0;
}
