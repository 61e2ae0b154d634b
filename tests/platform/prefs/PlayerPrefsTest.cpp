/*
 * Checks that the PlayerPrefs functions act on the store last installed with Use, and on a
 * built-in one after Use(nullptr). The installed store is state shared by the whole process, so
 * every test ends by putting the built-in one back.
 */
#include <gtest/gtest.h>

#include "ScopedTempDir.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {

namespace PlayerPrefs = engine::PlayerPrefs;

class PlayerPrefsTest : public testing::Test {
 protected:
  // The test body's local store is already destroyed here, so the next test must not find it still
  // installed.
  void TearDown() override { PlayerPrefs::Use(nullptr); }
};

TEST_F(PlayerPrefsTest, CallsReachTheInstalledStore) {
  engine::MemoryPrefStore installed;
  PlayerPrefs::Use(&installed);

  PlayerPrefs::SetInt("Total_Coins", 500);
  PlayerPrefs::SetString("CanshowCustomPopup", "YES");
  PlayerPrefs::SetInt("Selected_Car", 2);
  PlayerPrefs::DeleteKey("Selected_Car");

  EXPECT_EQ(&PlayerPrefs::Store(), &installed);
  EXPECT_EQ(installed.GetInt("Total_Coins"), 500);
  EXPECT_EQ(installed.GetString("CanshowCustomPopup"), "YES");
  EXPECT_FALSE(installed.HasKey("Selected_Car"));
  EXPECT_EQ(PlayerPrefs::GetInt("Total_Coins"), 500);
  // The deleted key gives the caller's default of 1, not the 2 stored earlier.
  EXPECT_EQ(PlayerPrefs::GetInt("Selected_Car", 1), 1);
  EXPECT_EQ(PlayerPrefs::GetString("Game1Url", "none"), "none");
  EXPECT_TRUE(PlayerPrefs::HasKey("Total_Coins"));

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(installed.HasKey("Total_Coins"));
}

TEST_F(PlayerPrefsTest, NullInstallsAnEmptyBuiltInStore) {
  PlayerPrefs::Use(nullptr);
  PlayerPrefs::SetInt("Total_Coins", 70);
  engine::MemoryPrefStore other;
  PlayerPrefs::Use(&other);
  EXPECT_FALSE(PlayerPrefs::HasKey("Total_Coins")) << "the installed store is used, not the built-in one";

  // Installing null again also clears the built-in store, so the 70 written above is gone.
  PlayerPrefs::Use(nullptr);
  EXPECT_NE(&PlayerPrefs::Store(), &other);
  EXPECT_FALSE(PlayerPrefs::HasKey("Total_Coins")) << "a fresh run starts from defaults";
  PlayerPrefs::SetInt("Total_Coins", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("Total_Coins"), 5);
}

TEST_F(PlayerPrefsTest, SaveFlushesTheInstalledStore) {
  prefs_test::ScopedTempDir dir;
  auto store = engine::SqlitePrefStore::Open(dir / "prefs.sqlite3");
  PlayerPrefs::Use(store.get());
  PlayerPrefs::SetInt("coincollected", 1000);
  // In write-ahead mode SQLite puts new writes in this side file first. Save must move them into
  // the database and cut the file to zero bytes.
  const std::filesystem::path wal = (dir / "prefs.sqlite3").string() + "-wal";
  ASSERT_GT(std::filesystem::file_size(wal), 0u);

  PlayerPrefs::Save();

  EXPECT_EQ(std::filesystem::file_size(wal), 0u);
}

}  // namespace
