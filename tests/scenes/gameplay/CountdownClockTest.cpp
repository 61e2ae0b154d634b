/*
 * Checks the countdown text from a table: whole seconds become minutes and two-digit seconds, and
 * the warning holds from 10 down to 0. Empty, negative or suffixed text comes back as it was,
 * without a warning.
 */
#include <gtest/gtest.h>

#include "scenes/gameplay/CountdownClock.h"

namespace scenes {
namespace {

TEST(CountdownClock, ShowsTheTimersSecondsAsMinutesAndSeconds) {
  const struct {
    const char* seconds;
    const char* clock;
    bool warns;
  } cases[] = {
      {"133", "2:13", false}, {"67", "1:07", false}, {"60", "1:00", false}, {"11", "0:11", false}, {"10", "0:10", true},
      {"9", "0:09", true},    {"0", "0:00", true},   {"", "", false},       {"-3", "-3", false},   {"7s", "7s", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountdownClock::AsClock(c.seconds), c.clock) << c.seconds;
    EXPECT_EQ(CountdownClock::Warns(c.seconds), c.warns) << c.seconds;
  }
}

}  // namespace
}  // namespace scenes
