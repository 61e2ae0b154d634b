// Banner sizes of the primary SDK, in density-independent pixels.
#pragma once

namespace engine::ads {

struct AdSize {
  int width = 320;
  int height = 50;

  static constexpr AdSize Banner() { return {320, 50}; }
  static constexpr AdSize MediumRectangle() { return {300, 250}; }
  friend constexpr bool operator==(const AdSize&, const AdSize&) = default;
};

}  // namespace engine::ads
