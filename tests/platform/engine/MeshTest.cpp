// A mesh vertex's normal in 4 bytes: what comes back, and the layout the GPU
// reads (GL_INT_2_10_10_10_REV: x in the lowest bits, two's complement).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Mesh.h"

namespace engine {
namespace {

class PackedNormalTest : public ::testing::TestWithParam<Vector3> {};

// A component is kept as a whole number of 511ths, so rounding moves it by at most 0.5 / 511,
// about 0.00098; the extra 1e-6 covers float arithmetic. Three such errors together change the
// length by at most about 0.0017, within the 2e-3 allowed.
TEST_P(PackedNormalTest, ComesBackWithinHalfAStepInEveryComponent) {
  const Vector3 unit = glm::normalize(GetParam());
  const Vector3 back = PackedNormal(unit).Unpacked();
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(back[axis], unit[axis], 0.5f / 511 + 1e-6f) << "axis " << axis;
  EXPECT_NEAR(glm::length(back), 1, 2e-3f);
  EXPECT_EQ(PackedNormal(back), PackedNormal(unit)) << "packing what came back changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Directions, PackedNormalTest,
                         ::testing::Values(Vector3(1, 0, 0), Vector3(0, -1, 0), Vector3(0, 0, 1), Vector3(-1, 0, 0),
                                           Vector3(1, 1, 1), Vector3(-1, -1, -1), Vector3(0.3f, -0.9f, 0.1f),
                                           Vector3(-0.45f, 1.0f, -0.35f), Vector3(0, 1, -1), Vector3(-0.001f, 1, 0)));

TEST(PackedNormalLayout, TheAxesAreExactAndSignedTenBitsEach) {
  EXPECT_EQ(PackedNormal(Vector3(1, 0, 0)).bits(), 511u);
  EXPECT_EQ(PackedNormal(Vector3(0, 1, 0)).bits(), 511u << 10);
  EXPECT_EQ(PackedNormal(Vector3(0, 0, 1)).bits(), 511u << 20);
  // Two's complement in ten bits: 1024 - 511 = 513, which is 0x201.
  EXPECT_EQ(PackedNormal(Vector3(-1, 0, 0)).bits(), 0x201u) << "-511 in ten bits";
  EXPECT_EQ(PackedNormal(Vector3(0, 0, -1)).bits(), 0x201u << 20);
  EXPECT_EQ(PackedNormal(Vector3(0, -1, 0)).Unpacked(), Vector3(0, -1, 0));
  // A negative z must be masked to its ten bits, or its sign bits would spill into the top two.
  EXPECT_EQ(PackedNormal(Vector3(0, 0, -1)).bits() >> 30, 0u) << "the fourth component stays 0";
}

// Unclamped, 2 would become 1022, which ten signed bits read as -2, turning the normal round.
TEST(PackedNormalLayout, ComponentsPastOneAreClampedNotWrapped) {
  EXPECT_EQ(PackedNormal(Vector3(2, -3, 0)).Unpacked(), Vector3(1, -1, 0));
}

}  // namespace
}  // namespace engine
