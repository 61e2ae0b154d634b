// Saved progress against the failures a phone sees: the app killed between
// two writes, and a disk that stops taking writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ScopedLogCapture.h"
#include "ScopedTempDir.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {

using engine::SqlitePrefStore;

constexpr std::int32_t kBurstLength = 1'000'000;  // far more than fit before the kill
constexpr std::int32_t kAcksBeforeKill = 300;

std::string BurstKey(std::int32_t index) { return "burst_" + std::to_string(index); }

// Even writes are ints, odd ones strings, so both kinds are checked.
void WriteBurstEntry(SqlitePrefStore& store, std::int32_t index) {
  if (index % 2 == 0) {
    store.SetInt(BurstKey(index), index * 7);
  } else {
    store.SetString(BurstKey(index), "order " + std::to_string(index));
  }
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool ReadAll(int fd, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = read(fd, bytes, size);
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// A forked child that runs `body` with the writing end of a pipe; the parent
// keeps the reading end.
struct Child {
  pid_t pid = -1;
  int readFd = -1;
};

template <typename Body>
Child StartChild(Body&& body) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    body(pipeFds[1]);  // never returns
  }
  close(pipeFds[1]);
  return {pid, pipeFds[0]};
}

// The child acknowledges each write only after SetInt/SetString has returned.
[[noreturn]] void RunBurstChild(const std::filesystem::path& file, int ackFd) {
  auto store = SqlitePrefStore::Open(file);
  if (!store->IsPersistent()) _exit(2);
  for (std::int32_t index = 0; index < kBurstLength; ++index) {
    WriteBurstEntry(*store, index);
    if (!WriteAll(ackFd, &index, sizeof index)) _exit(3);
  }
  _exit(0);
}

TEST(SqlitePrefStoreCrashTest, KilledMidBurstKeepsEveryAcknowledgedWrite) {
  prefs_test::ScopedTempDir dir;
  const auto file = dir / "prefs.sqlite3";
  const Child writer = StartChild([&](int fd) { RunBurstChild(file, fd); });
  ASSERT_GE(writer.pid, 0);
  const pid_t child = writer.pid;
  const int pipeFds[1] = {writer.readFd};

  std::vector<std::int32_t> acknowledged;
  std::int32_t index = 0;
  while (acknowledged.size() < kAcksBeforeKill && ReadAll(pipeFds[0], &index, sizeof index)) {
    acknowledged.push_back(index);
  }
  kill(child, SIGKILL);
  while (ReadAll(pipeFds[0], &index, sizeof index)) acknowledged.push_back(index);
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the writer ended on its own (status " << status << ") instead of being killed mid-burst";
  ASSERT_GE(acknowledged.size(), static_cast<std::size_t>(kAcksBeforeKill));

  prefs_test::ScopedLogCapture log;
  auto reopened = SqlitePrefStore::Open(file);
  for (std::int32_t done : acknowledged) {
    SCOPED_TRACE(BurstKey(done));
    if (done % 2 == 0) {
      EXPECT_EQ(reopened->GetInt(BurstKey(done), -1), done * 7);
    } else {
      EXPECT_EQ(reopened->GetString(BurstKey(done)), "order " + std::to_string(done));
    }
  }
  // At most the one write in flight at the kill may have landed unacknowledged.
  EXPECT_FALSE(reopened->HasKey(BurstKey(acknowledged.back() + 2)));
  EXPECT_TRUE(log.Errors().empty());
}

// Runs in a child because a file-size limit applies to the whole process.
// Reports: the value read back after the failed write, the number of error
// lines it logged, and whether a write after the disk recovered went through
// without a new error.
struct FailedWriteReport {
  bool failedWriteSaved = true;
  bool recoveredWriteSaved = false;
  std::int32_t coinsReadBack = 0;
  std::int32_t errorLines = 0;
  std::int32_t errorLinesAfterRecovery = 0;
};

[[noreturn]] void RunFailedWriteChild(const std::filesystem::path& file, int reportFd) {
  signal(SIGXFSZ, SIG_IGN);  // a write past the limit must fail, not kill us
  prefs_test::ScopedLogCapture log;
  auto store = SqlitePrefStore::Open(file);
  store->SetInt("Total_Coins", 100);
  const auto wal = std::filesystem::file_size(file.string() + "-wal");

  rlimit full{};
  getrlimit(RLIMIT_FSIZE, &full);
  rlimit tight = full;
  tight.rlim_cur = wal;  // the next log frame no longer fits: the disk is "full"
  setrlimit(RLIMIT_FSIZE, &tight);
  FailedWriteReport report;
  report.failedWriteSaved = store->SetInt("Total_Coins", 250);
  report.coinsReadBack = store->GetInt("Total_Coins");
  report.errorLines = static_cast<std::int32_t>(log.Errors().size());

  setrlimit(RLIMIT_FSIZE, &full);
  report.recoveredWriteSaved = store->SetInt("Selected_Car", 3);
  report.errorLinesAfterRecovery = static_cast<std::int32_t>(log.Errors().size()) - report.errorLines;
  _exit(WriteAll(reportFd, &report, sizeof report) ? 0 : 3);
}

TEST(SqlitePrefStoreCrashTest, FailedWriteIsLoggedAndPlayGoesOn) {
  prefs_test::ScopedTempDir dir;
  const auto file = dir / "prefs.sqlite3";
  const Child writer = StartChild([&](int fd) { RunFailedWriteChild(file, fd); });
  ASSERT_GE(writer.pid, 0);
  const pid_t child = writer.pid;
  const int pipeFds[1] = {writer.readFd};
  FailedWriteReport report;
  const bool reported = ReadAll(pipeFds[0], &report, sizeof report);
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(reported) << "child status " << status;

  EXPECT_FALSE(report.failedWriteSaved) << "a failed write is not reported as saved";
  EXPECT_TRUE(report.recoveredWriteSaved);
  EXPECT_EQ(report.coinsReadBack, 250) << "the run keeps the value it tried to save";
  EXPECT_EQ(report.errorLines, 1);
  EXPECT_EQ(report.errorLinesAfterRecovery, 0);
  auto reopened = SqlitePrefStore::Open(file);
  EXPECT_EQ(reopened->GetInt("Total_Coins"), 100) << "the file keeps the last value that was written";
  EXPECT_EQ(reopened->GetInt("Selected_Car"), 3);
}

}  // namespace
