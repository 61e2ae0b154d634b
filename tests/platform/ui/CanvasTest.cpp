/*
 * Checks the conversion between screen pixels and canvas units on screens whose shape differs from
 * the 1920x1080 canvas. Each case goes through ScreenToCanvas and back through CanvasToScreen, so
 * the two must stay inverses of each other, even for points on the bars. LetterboxFor is checked
 * separately for its scale and offset.
 */
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"

namespace engine {
namespace {

TEST(CanvasTest, ScreenPointsMapToCanvasUnitsWithLetterboxing) {
  const struct {
    const char* what;
    Vector2 screen, point, canvas;
  } cases[] = {
      {"reference size", {1920, 1080}, {960, 540}, {960, 540}},
      {"half size", {960, 540}, {480, 270}, {960, 540}},
      {"double size", {3840, 2160}, {1920, 1080}, {960, 540}},
      {"wide: left edge of the picture", {2560, 1080}, {320, 0}, {0, 0}},
      {"wide: top-right corner", {2560, 1080}, {2240, 1080}, {1920, 1080}},
      {"wide: inside the left bar", {2560, 1080}, {100, 500}, {-220, 500}},
      {"tall: bottom of the picture", {1920, 1440}, {0, 180}, {0, 0}},
      {"tall: inside the bottom bar", {1920, 1440}, {960, 100}, {960, -80}},
      {"5:4 monitor, centre", {1280, 1024}, {640, 512}, {960, 540}},
      {"5:4 monitor, top of the picture", {1280, 1024}, {1280, 872}, {1920, 1080}},
  };
  for (const auto& c : cases) {
    // For the top of the 5:4 picture the scale is 1280/1920 = 2/3 and the bar below is 152 pixels,
    // so y 872 becomes (872 - 152) / (2/3) = 1080.
    const auto mapped = ScreenToCanvas(c.point, c.screen);
    // This has to be an ASSERT, since the lines below dereference the optional.
    ASSERT_TRUE(mapped.has_value()) << c.what;
    EXPECT_NEAR(mapped->x, c.canvas.x, 1e-3) << c.what;
    EXPECT_NEAR(mapped->y, c.canvas.y, 1e-3) << c.what;
    const Vector2 back = CanvasToScreen(*mapped, c.screen);
    EXPECT_NEAR(back.x, c.point.x, 1e-3) << c.what << " (back)";
    EXPECT_NEAR(back.y, c.point.y, 1e-3) << c.what << " (back)";
  }
}

TEST(CanvasTest, ScreenWithoutAreaHasNoMapping) {
  // One side of zero or less is enough to leave no mapping.
  for (Vector2 screen : {Vector2{0, 0}, Vector2{0, 1080}, Vector2{1920, 0}, Vector2{-5, 100}})
    EXPECT_FALSE(ScreenToCanvas({10, 10}, screen).has_value()) << screen.x << "x" << screen.y;
}

TEST(CanvasTest, LetterboxScaleAndOffset) {
  const Letterbox wide = LetterboxFor({2560, 1080});
  EXPECT_FLOAT_EQ(wide.scale, 1);
  EXPECT_FLOAT_EQ(wide.offset.x, 320);
  EXPECT_FLOAT_EQ(wide.offset.y, 0);
  const Letterbox small = LetterboxFor({1280, 1024});
  EXPECT_FLOAT_EQ(small.scale, 1280.0f / 1920.0f);
  EXPECT_FLOAT_EQ(small.offset.x, 0);
  // The picture is 1080 * 2/3 = 720 pixels high, which leaves (1024 - 720) / 2 = 152 below it.
  EXPECT_FLOAT_EQ(small.offset.y, 152);
}

}  // namespace
}  // namespace engine
