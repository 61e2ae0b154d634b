// Game processes on one data directory (a second copy started by mistake, a
// headless run beside the window) open the same file at the same moment and
// write at full speed. Every one must open it for writing, and every write a
// process was told is done must be in the file afterwards.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "ScopedLogCapture.h"
#include "ScopedTempDir.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {

using engine::SqlitePrefStore;

constexpr int kWritesPerProcess = 300;

// Exit codes of a writer, so a failure says what went wrong.
enum WriterExit { kAllSaved = 0, kNoStart = 1, kNotPersistent = 2, kWriteRefused = 3 };

std::string Key(char writer, int index) { return std::string("order_") + writer + "_" + std::to_string(index); }

// Waits on the start pipe so both writers open the file together.
[[noreturn]] void RunWriter(const std::filesystem::path& file, char writer, int startFd) {
  char go = 0;
  if (read(startFd, &go, 1) != 1) _exit(kNoStart);
  auto store = SqlitePrefStore::Open(file);
  if (!store->IsPersistent()) _exit(kNotPersistent);
  for (int index = 0; index < kWritesPerProcess; ++index) {
    const bool saved =
        index % 2 == 0 ? store->SetInt(Key(writer, index), index) : store->SetString(Key(writer, index), "pizza");
    if (!saved) _exit(kWriteRefused);
  }
  _exit(kAllSaved);
}

int ExitCodeOf(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(SqlitePrefStoreSharedFileTest, TwoProcessesWritingAtOnceLoseNothing) {
  prefs_test::ScopedTempDir dir;
  const auto file = dir / "prefs.sqlite3";
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  pid_t writers[2];
  const char names[2] = {'a', 'b'};
  for (int i = 0; i < 2; ++i) {
    writers[i] = fork();
    if (writers[i] == 0) {
      close(start[1]);
      RunWriter(file, names[i], start[0]);
    }
  }
  close(start[0]);
  ASSERT_EQ(write(start[1], "go", 2), 2);
  close(start[1]);

  EXPECT_EQ(ExitCodeOf(writers[0]), kAllSaved);
  EXPECT_EQ(ExitCodeOf(writers[1]), kAllSaved);

  prefs_test::ScopedLogCapture log;
  auto reopened = SqlitePrefStore::Open(file);
  int missing = 0;
  for (char writer : names) {
    for (int index = 0; index < kWritesPerProcess; ++index) {
      if (!reopened->HasKey(Key(writer, index))) ++missing;
    }
  }
  EXPECT_EQ(missing, 0) << "of " << 2 * kWritesPerProcess << " writes";
  EXPECT_TRUE(log.Errors().empty());
}

// Our table in a file still on the rollback journal: a new file between its
// creation and its first switch to write-ahead logging.
void MakeRollbackJournalFile(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db,
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
               "int_value INTEGER, text_value TEXT) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Opens the file when told to and saves one value.
[[noreturn]] void RunOpener(const std::filesystem::path& file, int index, int startFd) {
  char go = 0;
  if (read(startFd, &go, 1) != 1) _exit(kNoStart);
  auto store = SqlitePrefStore::Open(file);
  if (!store->IsPersistent()) _exit(kNotPersistent);
  _exit(store->SetInt(Key('o', index), index) ? kAllSaved : kWriteRefused);
}

// Such a file switches to write-ahead logging on first open; processes doing
// that at the same moment must wait for each other, not give up.
TEST(SqlitePrefStoreSharedFileTest, ProcessesOpeningANewFileAtOnceAllSave) {
  constexpr int kRounds = 20;
  constexpr int kProcesses = 8;
  int refused = 0;
  for (int round = 0; round < kRounds; ++round) {
    prefs_test::ScopedTempDir dir;
    const auto file = dir / "prefs.sqlite3";
    MakeRollbackJournalFile(file);
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t openers[kProcesses];
    for (int i = 0; i < kProcesses; ++i) {
      openers[i] = fork();
      if (openers[i] != 0) continue;
      close(start[1]);
      RunOpener(file, i, start[0]);
    }
    close(start[0]);
    const std::string go(kProcesses, 'g');
    ASSERT_EQ(write(start[1], go.data(), go.size()), static_cast<ssize_t>(go.size()));
    close(start[1]);
    for (pid_t opener : openers) {
      if (ExitCodeOf(opener) != kAllSaved) ++refused;
    }
  }
  EXPECT_EQ(refused, 0) << "of " << kRounds * kProcesses << " processes";
}

}  // namespace
