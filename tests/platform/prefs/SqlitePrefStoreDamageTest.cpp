// A damaged save must never stop the game: the file is set aside untouched
// for inspection, one error line says where it went, and play starts from
// defaults with a working store.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "ScopedLogCapture.h"
#include "ScopedTempDir.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {

using engine::SqlitePrefStore;
namespace fs = std::filesystem;

// The fixed seed makes the damage repeatable: mt19937 gives the same sequence for a seed on each
// run, and the mask keeps the low eight bits of each number as one byte.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed when the statement ends, and the next
// step finds the complete bytes on disk. Old content is replaced, not appended to.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void MakeRandomBytes(const fs::path& file) {
  WriteFile(file, RandomBytes(8192, 1234));
  // Giving the garbage file a log of its own makes the test's hadLog branch run, so the log must
  // be kept along with the file.
  WriteFile(file.string() + "-wal", RandomBytes(4096, 99));
}

// A real SQLite database, but its prefs table is not ours.
void MakeForeignSchema(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // The row carries a key the game uses, but in columns name and payload. The test's HasKey check
  // therefore fails if anything from this table is taken over as progress.
  sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, payload BLOB); INSERT INTO prefs VALUES('Total_Coins', x'00')",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Our own file, with the pages that hold the rows overwritten.
void MakeCorruptPages(const fs::path& file) {
  {
    // The block ends the store's life before the file is read back. SQLite moves a write-ahead log
    // into the main file when the last connection closes, so the rows are in the pages about to be
    // overwritten.
    auto store = SqlitePrefStore::Open(file);
    // Thirty values of 3000 characters come to about 90,000 bytes, well past the four pages
    // (16,384 bytes) that the size check below asks for.
    for (int i = 0; i < 30; ++i) store->SetString("Game" + std::to_string(i) + "Url", std::string(3000, 'u'));
    store->SetInt("Total_Coins", 900);
  }
  std::string bytes = ReadFile(file);
  const std::size_t page = 4096;
  ASSERT_GT(bytes.size(), 4 * page);
  // The garbage is one page shorter than the file and goes in from offset 4096, so the length
  // stays the same and the first page, with SQLite's file header, survives. The file still looks
  // like a database when it is opened.
  const std::string garbage = RandomBytes(bytes.size() - page, 7);
  bytes.replace(page, garbage.size(), garbage);
  WriteFile(file, bytes);
}

// Our own file with writes still in its log, as a killed game leaves it
// (copied while the store is open), and the checkpointed pages overwritten.
void MakeCorruptPagesWithLog(const fs::path& file) {
  const fs::path live = file.parent_path() / "live.sqlite3";
  auto store = SqlitePrefStore::Open(live);
  for (int i = 0; i < 30; ++i) store->SetString("Game" + std::to_string(i) + "Url", std::string(3000, 'u'));
  // Saving here puts the thirty rows into the main file; the coins written next stay in the log.
  // Swapping the two calls would leave the copied log without a pending write.
  store->Save();
  store->SetInt("Total_Coins", 900);
  // Both copies are taken while the store is open, because closing it would fold the log into the
  // main file and leave nothing to copy.
  fs::copy_file(live, file);
  fs::copy_file(live.string() + "-wal", file.string() + "-wal");
  std::string bytes = ReadFile(file);
  const std::size_t page = 4096;
  ASSERT_GT(bytes.size(), 4 * page);
  // Replaces bytes 8192 to 12287, the third page, and leaves the header, the other pages and the
  // file length as they were.
  bytes.replace(2 * page, page, RandomBytes(page, 8));
  WriteFile(file, bytes);
}

struct DamageCase {
  std::string name;
  std::function<void(const fs::path&)> damage;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const DamageCase& damageCase, std::ostream* out) { *out << damageCase.name; }

class SqlitePrefStoreDamageTest : public testing::TestWithParam<DamageCase> {
 protected:
  fs::path File() const { return dir_ / "prefs.sqlite3"; }

  std::vector<fs::path> SetAsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) {
      const std::string name = entry.path().filename().string();
      // rfind with position 0 matches only at the start of the name, so this is a prefix test. The
      // log and shared-memory companions are skipped so that one set-aside database counts as one.
      if (name.rfind("prefs.sqlite3.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
          name.find("-shm") == std::string::npos) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  prefs_test::ScopedTempDir dir_;
};

TEST_P(SqlitePrefStoreDamageTest, DamagedFileIsSetAsideAndPlayStartsFresh) {
  GetParam().damage(File());
  // The bytes must be read before Open, which moves the file away and puts a fresh one at the same
  // path.
  const std::string damagedBytes = ReadFile(File());
  const bool hadLog = fs::exists(File().string() + "-wal");
  const std::string damagedLog = hadLog ? ReadFile(File().string() + "-wal") : "";

  // Capture starts after the damage is done, so the error count below covers the opens under test
  // and not the stores used to prepare the file.
  prefs_test::ScopedLogCapture log;
  auto store = SqlitePrefStore::Open(File());

  EXPECT_TRUE(store->IsPersistent());
  EXPECT_FALSE(store->HasKey("Total_Coins"));
  const auto aside = SetAsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  // Compared as booleans: a failure must not print kilobytes of garbage.
  EXPECT_TRUE(ReadFile(aside[0]) == damagedBytes) << "the damaged file is kept as it was found";
  if (hadLog) {
    EXPECT_TRUE(ReadFile(aside[0].string() + "-wal") == damagedLog) << "and so is its log";
  }
  const auto errors = log.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("damaged"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(aside[0].string()), std::string::npos) << errors[0];
  EXPECT_EQ(errors[0].find('\n'), std::string::npos) << "one line, however much is wrong";

  store->SetInt("Total_Coins", 40);
  store->SetString("CanRate", "YES");
  // Destroying the store first means the values checked next come from the disk, not from the
  // memory of the store that wrote them.
  store.reset();
  auto reopened = SqlitePrefStore::Open(File());
  EXPECT_EQ(reopened->GetInt("Total_Coins"), 40);
  EXPECT_EQ(reopened->GetString("CanRate"), "YES");
  EXPECT_EQ(log.Errors().size(), 1u) << "the fresh file opens cleanly";
  EXPECT_EQ(SetAsideFiles().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damage, SqlitePrefStoreDamageTest,
                         testing::Values(DamageCase{"RandomBytes", MakeRandomBytes},
                                         DamageCase{"ForeignSchema", MakeForeignSchema},
                                         DamageCase{"CorruptPages", MakeCorruptPages},
                                         DamageCase{"CorruptPagesWithLog", MakeCorruptPagesWithLog}),
                         [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(SqlitePrefStoreDamageNames, SecondDamageInTheSameSecondGetsItsOwnName) {
  prefs_test::ScopedTempDir dir;
  const auto file = dir / "prefs.sqlite3";
  prefs_test::ScopedLogCapture log;
  WriteFile(file, RandomBytes(4096, 1));
  // The returned store is a temporary that is gone at the end of the statement, so the path is
  // free to be overwritten with the second, different garbage.
  SqlitePrefStore::Open(file);
  WriteFile(file, RandomBytes(4096, 2));
  SqlitePrefStore::Open(file);

  int setAside = 0;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    if (entry.path().filename().string().rfind("prefs.sqlite3.damaged-", 0) == 0) ++setAside;
  }
  // If both damaged files were given the same name, the second would replace the first and the
  // count would be 1.
  EXPECT_EQ(setAside, 2);
  EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
