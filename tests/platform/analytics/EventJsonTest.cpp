#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/analytics/EventJson.h"

namespace {

// A clock that hands out nan or an absurd time must still give a time the
// line can hold (the fuzz target found nan converted to time_t).
TEST(EventJsonTest, TimesBeyondTheFormatReadAsItsNearestEnd) {
  struct Case {
    double seconds;
    std::string expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0.0, "1970-01-01T00:00:00.000Z"},          {1767225600.25, "2026-01-01T00:00:00.250Z"},
      {std::nan(""), "1970-01-01T00:00:00.000Z"}, {inf, "9999-12-31T23:59:59.000Z"},
      {1e300, "9999-12-31T23:59:59.000Z"},        {-inf, "0001-01-01T00:00:00.000Z"},
      {-1e300, "0001-01-01T00:00:00.000Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::FormatUtcTime(c.seconds), c.expected) << c.seconds;
}

}  // namespace
