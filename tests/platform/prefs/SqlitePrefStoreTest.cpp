/*
 * Checks the store's everyday promises: values last from run to run, a write is in the file once
 * the call returns, and Save empties the log into the main file. Runs are imitated by destroying
 * one store and opening another on the same path. Where the store's own answer would prove too
 * little, a second SQLite connection reads the row directly. The last test covers a path that
 * cannot be opened, where values live in memory and writes report failure.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>

#include "ScopedLogCapture.h"
#include "ScopedTempDir.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {

using engine::SqlitePrefStore;

// Reads one int row the way another program would: a separate read-only
// connection, straight from the file, never through the store's cache.
std::optional<long long> ReadIntFromFile(const std::filesystem::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<long long> value;
  // An empty result means that the file did not open or that no row has the key. The close below
  // runs in both cases, because SQLite can hand out a connection even when opening fails, and
  // closing a null one does nothing.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT int_value FROM prefs WHERE key = ?1", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int64(select, 0);
    sqlite3_finalize(select);
  }
  sqlite3_close(db);
  return value;
}

class SqlitePrefStoreTest : public testing::Test {
 protected:
  std::filesystem::path File() const { return dir_ / "prefs.sqlite3"; }

  prefs_test::ScopedTempDir dir_;
  prefs_test::ScopedLogCapture log_;
};

TEST_F(SqlitePrefStoreTest, ProgressBuildsUpOverSeveralRuns) {
  {
    auto firstRun = SqlitePrefStore::Open(File());
    EXPECT_TRUE(firstRun->IsPersistent());
    firstRun->SetInt("Total_Coins", 500);
    firstRun->SetInt("Unlocked_Car1", 1);
    firstRun->SetString("CanshowCustomPopup", "YES");
  }
  {
    auto secondRun = SqlitePrefStore::Open(File());
    EXPECT_EQ(secondRun->GetInt("Total_Coins"), 500);
    // Builds on the value loaded from the first run: 500 + 250 = 750, which the third run must
    // read.
    secondRun->SetInt("Total_Coins", secondRun->GetInt("Total_Coins") + 250);
    secondRun->DeleteKey("CanshowCustomPopup");
  }
  auto thirdRun = SqlitePrefStore::Open(File());
  EXPECT_EQ(thirdRun->GetInt("Total_Coins"), 750);
  EXPECT_EQ(thirdRun->GetInt("Unlocked_Car1"), 1);
  EXPECT_FALSE(thirdRun->HasKey("CanshowCustomPopup"));
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(SqlitePrefStoreTest, EachWriteIsInTheFileWhenItReturns) {
  auto store = SqlitePrefStore::Open(File());
  store->SetInt("Total_Coins", 120);
  // The store is still open, so this read sees the value even if it is only in the write-ahead log
  // so far.
  EXPECT_EQ(ReadIntFromFile(File(), "Total_Coins"), 120);
  store->SetInt("Total_Coins", 80);
  EXPECT_EQ(ReadIntFromFile(File(), "Total_Coins"), 80);
  store->DeleteKey("Total_Coins");
  EXPECT_EQ(ReadIntFromFile(File(), "Total_Coins"), std::nullopt);
}

TEST_F(SqlitePrefStoreTest, SaveMovesTheLogIntoTheMainFile) {
  auto store = SqlitePrefStore::Open(File());
  store->SetInt("Total_Coins", 500);
  const std::filesystem::path wal = File().string() + "-wal";
  // Without this check the test could pass with a log that was empty before Save did anything.
  ASSERT_GT(std::filesystem::file_size(wal), 0u);

  store->Save();

  EXPECT_EQ(std::filesystem::file_size(wal), 0u);
  // The main file alone, without its log, must now hold the value.
  const auto copy = dir_ / "copy.sqlite3";
  // Only the main file is copied. Reading the original path would also consult a log beside it and
  // could hide a value that was never moved.
  std::filesystem::copy_file(File(), copy);
  EXPECT_EQ(ReadIntFromFile(copy, "Total_Coins"), 500);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(SqlitePrefStoreTest, UnopenableFileKeepsValuesForThisRunOnly) {
  const auto unreachable = dir_ / "no-such-folder" / "prefs.sqlite3";
  auto store = SqlitePrefStore::Open(unreachable);

  EXPECT_FALSE(store->IsPersistent());
  const auto errors = log_.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(unreachable.string()), std::string::npos) << errors[0];
  // A path that cannot be opened must not be reported as damage, which would suggest that a file
  // was set aside.
  EXPECT_EQ(errors[0].find("damaged"), std::string::npos) << errors[0];

  EXPECT_FALSE(store->SetInt("Total_Coins", 40)) << "nothing backs the store, nothing is saved";
  EXPECT_FALSE(store->SetString("CanRate", "YES"));
  EXPECT_FALSE(store->Save());
  EXPECT_EQ(store->GetInt("Total_Coins"), 40);
  EXPECT_EQ(store->GetString("CanRate"), "YES");
  // Opening must fail without creating the missing folder.
  EXPECT_FALSE(std::filesystem::exists(unreachable.parent_path()));
  EXPECT_EQ(log_.Errors().size(), 1u);
}

}  // namespace
