/*
 * Takes the save file, or its whole directory, away from under an open store and checks that the
 * next write recreates it. Each case supplies a function that does the removal between two groups
 * of writes. The store must then report the loss once and put back the earlier values too, which a
 * second store confirms by reading the file afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScopedLogCapture.h"
#include "ScopedTempDir.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {

using engine::SqlitePrefStore;

struct RemovalCase {
  const char* name;
  // What is taken away under the running store: the data directory or only the file.
  void (*remove)(const std::filesystem::path& dataDir);
};

class SqlitePrefStoreRemovedTest : public testing::TestWithParam<RemovalCase> {};

// Before, SQLite went on writing to the deleted file: every write said
// saved, and the next start found nothing.
TEST_P(SqlitePrefStoreRemovedTest, TheNextWriteMakesTheFileAgainWithEveryValue) {
  prefs_test::ScopedTempDir dir;
  const auto dataDir = dir / "crust-courier";
  std::filesystem::create_directories(dataDir);
  const auto file = dataDir / "prefs.sqlite3";
  prefs_test::ScopedLogCapture log;
  {
    auto store = SqlitePrefStore::Open(file);
    ASSERT_TRUE(store->SetInt("Total_Coins", 120));
    ASSERT_TRUE(store->SetString("Player_Name", "Ana"));
    GetParam().remove(dataDir);
    // This is the first write after the removal, so it has to recreate the file; the one after it
    // must find the new file in place and add no second error line.
    EXPECT_TRUE(store->SetInt("Total_XP", 40));
    EXPECT_TRUE(store->SetInt("Total_Coins", 150));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Saved progress at " + file.string() +
                                   " was removed while the game ran; made it again with every value of this run");
  }
  auto reopened = SqlitePrefStore::Open(file);
  EXPECT_EQ(reopened->GetInt("Total_Coins"), 150);
  EXPECT_EQ(reopened->GetInt("Total_XP"), 40);
  // Player_Name was written only before the removal, so it can be here only if the store wrote
  // back values it still held.
  EXPECT_EQ(reopened->GetString("Player_Name"), "Ana");
  EXPECT_EQ(log.Errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Removals, SqlitePrefStoreRemovedTest,
    testing::Values(RemovalCase{"DataDirectory", [](const auto& d) { std::filesystem::remove_all(d); }},
                    RemovalCase{"FileAndLog",
                                [](const auto& d) {
                                  // The non-throwing case matters here: std::filesystem::remove
                                  // returns false for a name that does not exist, so a missing log
                                  // or shared-memory file does not end the loop.
                                  for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-shm"})
                                    std::filesystem::remove(d / name);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
