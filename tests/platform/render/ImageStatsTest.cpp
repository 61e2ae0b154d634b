/*
 * Checks the pixel count, the number of distinct colours and the share of the commonest one,
 * measured on tiny RGBA images built by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ImageStats.h"

namespace engine {
namespace {

std::vector<uint8_t> Pixels(std::initializer_list<std::array<uint8_t, 4>> colors) {
  std::vector<uint8_t> rgba;
  for (const auto& c : colors) rgba.insert(rgba.end(), c.begin(), c.end());
  return rgba;
}

TEST(MeasureImage, CountsColoursAndTheCommonestShare) {
  const auto blank = MeasureImage(Pixels({{0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 0}}));
  EXPECT_EQ(blank.pixels, 3u);
  EXPECT_EQ(blank.distinctColors, 1u) << "alpha does not make a colour";
  EXPECT_DOUBLE_EQ(blank.dominantShare, 1.0);

  // Two of the four pixels are blue, so the largest share is 2 / 4 = 0.5.
  const auto drawn = MeasureImage(Pixels({{9, 0, 0, 255}, {0, 9, 0, 255}, {0, 0, 9, 255}, {0, 0, 9, 255}}));
  EXPECT_EQ(drawn.distinctColors, 3u);
  EXPECT_DOUBLE_EQ(drawn.dominantShare, 0.5);

  EXPECT_EQ(MeasureImage({}).distinctColors, 0u);
  // Five bytes make one whole pixel of four, and the byte left over is dropped.
  EXPECT_EQ(MeasureImage(std::vector<uint8_t>{1, 2, 3, 4, 5}).pixels, 1u) << "a partial pixel is not counted";
}

}  // namespace
}  // namespace engine
