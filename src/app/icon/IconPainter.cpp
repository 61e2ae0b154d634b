/*
 * Paints the icon by asking, for points in a unit square, which flat colour lies there. SampleAt
 * tests the shapes from front to back and the first match wins. PaintIcon averages a grid of such
 * samples for each pixel, and ToByte turns the result into RGBA bytes. Shapes are fractions of the
 * icon's side, so one set of constants serves every size.
 */
#include "app/icon/IconPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

struct Rgba {
  float r, g, b, a;
};

// The menu's background, its buttons' orange, and the pizza's own colours.
constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kBackground{0.21f, 0.09f, 0.06f, 1};
constexpr Rgba kOrange{0.95f, 0.57f, 0.12f, 1};
constexpr Rgba kCrust{0.80f, 0.50f, 0.20f, 1};
constexpr Rgba kCheese{0.98f, 0.78f, 0.26f, 1};
constexpr Rgba kPepperoniRed{0.75f, 0.16f, 0.11f, 1};

constexpr float kCorner = 0.18f;
constexpr float kPizzaX = 0.57f, kPizzaY = 0.52f, kPizzaRadius = 0.36f, kCheeseRadius = 0.30f;
constexpr float kPepperoniRadius = 0.055f;
constexpr std::array<std::array<float, 2>, 6> kToppings{
    {{0.45f, 0.40f}, {0.62f, 0.68f}, {0.44f, 0.62f}, {0.72f, 0.50f}, {0.53f, 0.29f}, {0.35f, 0.51f}}};
// The missing slice, as angles (degrees, counter-clockwise from +x with y up).
constexpr float kSliceFrom = 15, kSliceTo = 65;
constexpr std::array<float, 3> kSpeedLineY{0.36f, 0.52f, 0.68f};
constexpr float kSpeedLineLeft = 0.07f, kSpeedLineRight = 0.19f, kSpeedLineHalf = 0.028f;

bool InRoundedSquare(float x, float y) {
  // How far the point lies beyond the inner square on each axis, zero between the corners. At
  // (0.05, 0.05) both are 0.13, and 0.0338 exceeds 0.18 squared (0.0324), so the point is outside.
  const float dx = std::max({kCorner - x, x - (1 - kCorner), 0.0f});
  const float dy = std::max({kCorner - y, y - (1 - kCorner), 0.0f});
  return x >= 0 && x <= 1 && y >= 0 && y <= 1 && dx * dx + dy * dy <= kCorner * kCorner;
}

bool InCircle(float x, float y, float cx, float cy, float radius) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

bool InMissingSlice(float x, float y) {
  // Image y grows downwards, hence kPizzaY - y: (0.67, 0.42) gives 45 degrees, inside the slice.
  // atan2 jumps at 180 degrees, so the slice's range must not cross it.
  const float degrees = std::atan2(kPizzaY - y, x - kPizzaX) * 180 / std::numbers::pi_v<float>;
  return degrees >= kSliceFrom && degrees <= kSliceTo;
}

bool OnSpeedLine(float x, float y) {
  if (x < kSpeedLineLeft - kSpeedLineHalf || x > kSpeedLineRight + kSpeedLineHalf) return false;
  // Measuring from the nearest point of the segment gives each line round ends.
  const float nearestX = std::clamp(x, kSpeedLineLeft, kSpeedLineRight);
  return std::any_of(kSpeedLineY.begin(), kSpeedLineY.end(),
                     [&](float lineY) { return InCircle(x, y, nearestX, lineY, kSpeedLineHalf); });
}

// Inside the pizza's outer circle.
Rgba PizzaAt(float x, float y) {
  if (!InCircle(x, y, kPizzaX, kPizzaY, kCheeseRadius)) return kCrust;
  for (const auto& [px, py] : kToppings)
    if (InCircle(x, y, px, py, kPepperoniRadius)) return kPepperoniRed;
  return kCheese;
}

// x and y in [0, 1], y down as in the image.
Rgba SampleAt(float x, float y) {
  if (!InRoundedSquare(x, y)) return kClear;
  // Tested before the speed lines so that the pizza hides the middle line's tip, which reaches x =
  // 0.218, past the pizza's edge at 0.21.
  if (InCircle(x, y, kPizzaX, kPizzaY, kPizzaRadius) && !InMissingSlice(x, y)) return PizzaAt(x, y);
  if (OnSpeedLine(x, y)) return kOrange;
  return kBackground;
}

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

IconImage PaintIcon(int size) {
  constexpr int kGrid = 4;
  IconImage image{std::max(size, 1), {}};
  image.rgba.reserve(static_cast<size_t>(image.size) * image.size * 4);
  for (int row = 0; row < image.size; ++row)
    for (int column = 0; column < image.size; ++column) {
      // Colours are summed weighted by their cover, so edges blend into clear.
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kGrid; ++sy)
        for (int sx = 0; sx < kGrid; ++sx) {
          const Rgba s =
              SampleAt((column + (sx + 0.5f) / kGrid) / image.size, (row + (sy + 0.5f) / kGrid) / image.size);
          r += s.r * s.a, g += s.g * s.a, b += s.b * s.a, a += s.a;
        }
      // Without any cover, 1 avoids dividing zero by zero. With 4 of 16 samples inside, the colour
      // keeps its full strength and alpha is 0.25, stored as 64.
      const float cover = a > 0 ? a : 1;
      for (float channel : {r / cover, g / cover, b / cover, a / (kGrid * kGrid)})
        image.rgba.push_back(ToByte(channel));
    }
  return image;
}

}  // namespace app
