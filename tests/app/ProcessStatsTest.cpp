#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/ProcessStats.h"

namespace {

TEST(ProcessStatsTest, TheProcessStartedJustBeforeItsStaticObjects) {
  const auto sinceStart = app::SecondsSinceProcessStart();
  const double sinceMain = app::SecondsSinceMainStarted();
  ASSERT_TRUE(sinceStart.has_value());
  // The kernel's start time comes in clock ticks (10 ms here). How long exec
  // and the loader took is no test's business (a sanitized binary on a busy
  // machine takes seconds); the bound only catches ticks read as seconds.
  EXPECT_GE(*sinceStart, sinceMain - 0.011);
  EXPECT_LT(*sinceStart, sinceMain + 60.0);
}

TEST(ProcessStatsTest, PeakResidentMemoryCountsPagesTouched) {
  const double before = app::PeakResidentMiB();
  EXPECT_GT(before, 1.0);
  constexpr size_t kMiB = 1024 * 1024;
  constexpr size_t kTouched = 256 * kMiB;  // more than any test before this one holds at its peak
  auto block = std::make_unique<char[]>(kTouched);
  std::memset(block.get(), 1, kTouched);
  EXPECT_GE(app::PeakResidentMiB(), 256.0) << "first " << before << " MiB";
  EXPECT_EQ(block[kTouched - 1], 1);
}

TEST(ProcessStatsTest, AnonymousResidentMemoryCountsWrittenPagesAndStaysWithinTheWhole) {
  const double before = app::AnonymousResidentMiB();
  EXPECT_GT(before, 1.0);
  constexpr size_t kMiB = 1024 * 1024;
  constexpr size_t kTouched = 64 * kMiB;
  auto block = std::make_unique<char[]>(kTouched);
  std::memset(block.get(), 1, kTouched);
  const double after = app::AnonymousResidentMiB();
  EXPECT_GE(after, before + 60.0);
  EXPECT_LE(after, app::ResidentMiB() + 0.1) << "the anonymous pages are part of the resident set";
  EXPECT_EQ(block[kTouched - 1], 1);
}

}  // namespace
