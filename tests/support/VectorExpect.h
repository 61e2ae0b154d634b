// Vector comparison for tests: each component within the tolerance.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Math.h"

namespace testing_support {

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace testing_support
