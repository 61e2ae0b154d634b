// Saved progress on a disk that refuses writes must still load: the player
// sees their coins, is told once that nothing will be saved, and every write
// reports that it was not saved.
//
// The refusal is real, not simulated: the data folder and file are made
// read-only and the store runs in a child process that cannot override that
// (as root the child gives up its privileges first), or in a child whose
// file-size limit lets no file grow, as on a full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>

#include "ScopedLogCapture.h"
#include "ScopedTempDir.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {

using engine::SqlitePrefStore;
namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

struct Report {
  std::int32_t coins = -1;
  bool readOnly = false;
  bool persistent = true;
  bool writeSaved = true;
  bool saveDone = true;
  std::int32_t coinsAfterWrite = -1;
  std::int32_t errorLines = -1;
  bool errorSaysNotSaved = false;
};

void MakeReadOnly(const fs::path& dir) {
  chmod((dir / "prefs.sqlite3").c_str(), 0444);
  chmod(dir.c_str(), 0555);
}

// A read-only folder that root cannot write either: drop root first.
bool RefuseByPermissions(const fs::path& dir) {
  MakeReadOnly(dir);
  if (geteuid() != 0) return true;
  return setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// No file may grow by a byte: what a full disk does to SQLite.
bool RefuseByFullDisk(const fs::path&) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit none{0, 0};
  return setrlimit(RLIMIT_FSIZE, &none) == 0;
}

[[noreturn]] void RunChild(const fs::path& dir, const std::function<bool(const fs::path&)>& refuse, int reportFd) {
  if (!refuse(dir)) _exit(2);
  prefs_test::ScopedLogCapture log;
  auto store = SqlitePrefStore::Open(dir / "prefs.sqlite3");
  Report report;
  report.coins = store->GetInt("Total_Coins");
  report.readOnly = store->IsReadOnly();
  report.persistent = store->IsPersistent();
  report.writeSaved = store->SetInt("Total_Coins", 600);
  report.saveDone = store->Save();
  report.coinsAfterWrite = store->GetInt("Total_Coins");
  const auto errors = log.Errors();
  report.errorLines = static_cast<std::int32_t>(errors.size());
  report.errorSaysNotSaved = !errors.empty() && errors[0].find("will not be saved") != std::string::npos;
  _exit(write(reportFd, &report, sizeof report) == sizeof report ? 0 : 3);
}

struct RefusalCase {
  std::string name;
  std::function<bool(const fs::path&)> refuse;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.name; }

class SqlitePrefStoreReadOnlyTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(SqlitePrefStoreReadOnlyTest, ExistingProgressLoadsAndWritesReportFailure) {
  prefs_test::ScopedTempDir dir;
  const auto file = dir / "prefs.sqlite3";
  ASSERT_TRUE(SqlitePrefStore::Open(file)->SetInt("Total_Coins", 555));

  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    RunChild(dir.Path(), GetParam().refuse, pipeFds[1]);
  }
  close(pipeFds[1]);
  Report report;
  const bool reported = read(pipeFds[0], &report, sizeof report) == sizeof report;
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  chmod(dir.Path().c_str(), 0755);
  ASSERT_TRUE(reported) << "child status " << status;

  EXPECT_EQ(report.coins, 555) << "the progress on disk loads";
  EXPECT_TRUE(report.readOnly);
  EXPECT_FALSE(report.persistent);
  EXPECT_FALSE(report.writeSaved) << "a refused write is not reported as saved";
  EXPECT_FALSE(report.saveDone);
  EXPECT_EQ(report.coinsAfterWrite, 600) << "the run keeps the value it tried to save";
  EXPECT_EQ(report.errorLines, 1);
  EXPECT_TRUE(report.errorSaysNotSaved);
  EXPECT_EQ(SqlitePrefStore::Open(file)->GetInt("Total_Coins"), 555) << "the file is untouched";
}

INSTANTIATE_TEST_SUITE_P(Refusals, SqlitePrefStoreReadOnlyTest,
                         testing::Values(RefusalCase{"ReadOnlyFolder", RefuseByPermissions},
                                         RefusalCase{"FullDisk", RefuseByFullDisk}),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
