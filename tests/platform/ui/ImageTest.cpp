/*
 * Checks that Image holds its fill amount within 0..1 for finite and infinite writes, and that
 * writing NaN changes nothing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/Image.h"

namespace engine {
namespace {

TEST(ImageTest, FillAmountIsClampedOnWrite) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    float written, read;
  } cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.0001f, 1}, {7, 1}, {kInf, 1}, {-kInf, 0}};
  for (const auto& c : cases) {
    Image image;
    image.SetFillAmount(c.written);
    EXPECT_FLOAT_EQ(image.fillAmount(), c.read) << "written " << c.written;
  }
}

TEST(ImageTest, NanFillKeepsThePreviousAmount) {
  Image image;
  EXPECT_FLOAT_EQ(image.fillAmount(), 1);
  // 0.4 differs from the initial 1 and from both limits, so a NaN that reset or clamped the amount
  // would show.
  image.SetFillAmount(0.4f);
  image.SetFillAmount(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.4f);
}

}  // namespace
}  // namespace engine
