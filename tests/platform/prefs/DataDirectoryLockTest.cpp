#include <gtest/gtest.h>

#include "ScopedTempDir.h"
#include "platform/prefs/DataDirectoryLock.h"

namespace {

using engine::DataDirectoryLock;
using Status = DataDirectoryLock::Status;

// Each Take opens the lock file anew, so within one process a second Take
// meets the first exactly as a second process would.
TEST(DataDirectoryLockTest, OneHolderAtATimeAndFreeOnceReleased) {
  prefs_test::ScopedTempDir dir;
  {
    auto first = DataDirectoryLock::Take(dir.Path());
    EXPECT_EQ(first.status(), Status::Held);
    EXPECT_EQ(DataDirectoryLock::Take(dir.Path()).status(), Status::HeldByAnother);
    const DataDirectoryLock kept = std::move(first);
    EXPECT_EQ(DataDirectoryLock::Take(dir.Path()).status(), Status::HeldByAnother)
        << "the lock goes with the object it was moved to";
  }
  EXPECT_EQ(DataDirectoryLock::Take(dir.Path()).status(), Status::Held);
}

TEST(DataDirectoryLockTest, AFolderWithoutALockFileKeepsNobodyOut) {
  prefs_test::ScopedTempDir dir;
  const auto lock = DataDirectoryLock::Take(dir.Path() / "no-such-folder");
  EXPECT_EQ(lock.status(), Status::Unavailable);
  EXPECT_FALSE(lock.problem().empty());
}

}  // namespace
