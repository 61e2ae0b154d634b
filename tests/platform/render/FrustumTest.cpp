// A view's frustum against axis-aligned boxes: what lies wholly outside one
// plane is left out, however big, and a box partly in view is kept.
#include <gtest/gtest.h>

#include "platform/render/Frustum.h"
#include "platform/render/ViewVolume.h"

namespace engine {
namespace {

struct BoxCase {
  const char* what;
  Vector3 min, max;
  bool inView;
};

class FrustumBoxTest : public ::testing::TestWithParam<BoxCase> {};

// The eye at the origin looking north (+z), 60 degrees high, 100 m deep.
TEST_P(FrustumBoxTest, ABoxIsKeptOnlyWhenSomeOfItLiesInView) {
  ViewVolume eye;
  eye.farPlane = 100;
  const Frustum view(eye.ViewProjection());
  const BoxCase c = GetParam();
  EXPECT_EQ(view.Overlaps(c.min, c.max), c.inView) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, FrustumBoxTest,
    ::testing::Values(BoxCase{"ahead", {-1, -1, 10}, {1, 1, 12}, true},
                      BoxCase{"behind", {-1, -1, -12}, {1, 1, -10}, false},
                      BoxCase{"past the far plane", {-1, -1, 120}, {1, 1, 130}, false},
                      BoxCase{"far off to the east", {80, -1, 10}, {90, 1, 12}, false},
                      // A sea behind the eye, wide and long: its corners' sphere would reach the view.
                      BoxCase{"a wide sea behind", {-400, -2, -900}, {400, -1, -1}, false},
                      BoxCase{"a wide sea ahead", {-400, -2, 5}, {400, -1, 900}, true},
                      BoxCase{"round the eye", {-5, -5, -5}, {5, 5, 5}, true}));

}  // namespace
}  // namespace engine
