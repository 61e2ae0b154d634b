// The desktop icon: a pizza with a slice gone on a rounded square, clear
// outside it, the same picture at every size.
#include <gtest/gtest.h>

#include <array>

#include "app/icon/IconPainter.h"

namespace {

using Pixel = std::array<int, 4>;

// Takes the position as fractions of the width and height, so one spot can be checked at any size.
// Both must be below 1, or the index leaves the row or the buffer. At size 16, (0.5, 0.05) is
// column 8, row 0, so byte 32.
Pixel At(const app::IconImage& icon, double x, double y) {
  const size_t column = static_cast<size_t>(x * icon.size), row = static_cast<size_t>(y * icon.size);
  const size_t i = (row * static_cast<size_t>(icon.size) + column) * 4;
  return {icon.rgba[i], icon.rgba[i + 1], icon.rgba[i + 2], icon.rgba[i + 3]};
}

bool IsReddish(const Pixel& p) { return p[0] > 2 * p[1] && p[0] > 2 * p[2]; }
bool IsYellowish(const Pixel& p) { return p[0] > 200 && p[1] > 150 && p[2] < 120; }
// Asks for full opacity as well, because a clear pixel with zero colour would otherwise count as
// dark.
bool IsDarkBrown(const Pixel& p) { return p[0] < 80 && p[1] < 40 && p[2] < 30 && p[3] == 255; }

TEST(IconPainterTest, EverySizeShowsThePizzaOnTheMenuBackground) {
  for (int size : {16, 48, 256}) {
    SCOPED_TRACE(size);
    const app::IconImage icon = app::PaintIcon(size);
    ASSERT_EQ(icon.size, size);
    ASSERT_EQ(icon.rgba.size(), static_cast<size_t>(size * size * 4));
    // Allows a little alpha, as a corner pixel may be partly covered.
    EXPECT_LT(At(icon, 0, 0)[3], 32) << "the rounded corner is (nearly) clear";
    EXPECT_TRUE(IsDarkBrown(At(icon, 0.5, 0.05))) << "the background";
    EXPECT_TRUE(IsYellowish(At(icon, 0.57, 0.80))) << "cheese below the middle";
    EXPECT_TRUE(IsDarkBrown(At(icon, 0.72, 0.30))) << "the missing slice";
  }
}

TEST(IconPainterTest, TheToppingsAndSpeedLinesAreDrawn) {
  const app::IconImage icon = app::PaintIcon(256);
  EXPECT_TRUE(IsReddish(At(icon, 0.45, 0.40))) << "a pepperoni";
  const Pixel speedLine = At(icon, 0.13, 0.52);
  EXPECT_GT(speedLine[0], 200);
  EXPECT_GT(speedLine[1], 100);
  EXPECT_LT(speedLine[2], 80);
}

TEST(IconPainterTest, EdgesAreBlendedNotJagged) {
  const app::IconImage icon = app::PaintIcon(64);
  int partlyCovered = 0;
  // Starts at byte 3 and steps by 4, so it visits only alpha; each comparison adds 0 or 1.
  for (size_t i = 3; i < icon.rgba.size(); i += 4) partlyCovered += icon.rgba[i] > 0 && icon.rgba[i] < 255;
  EXPECT_GT(partlyCovered, 8) << "the rounded corners fade out";
}

}  // namespace
