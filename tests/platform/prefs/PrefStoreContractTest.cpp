// The behaviour every preference store owes the game, checked on each store
// from one table. The SQLite store is checked twice: straight after the
// writes, and after a restart that reloads everything from the file.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScopedLogCapture.h"
#include "ScopedTempDir.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {

using engine::PrefStore;

// One read and the answer it should give. The kind decides which fields count; the others keep
// their defaults and are not looked at.
struct Read {
  enum class Kind { Int, String, Has } kind;
  std::string key;
  int intDefault = 0;
  int intExpected = 0;
  std::string stringDefault;
  std::string stringExpected;
  bool hasExpected = false;
};

// This helper and the two below fill Read by position, so a change to the order of its fields must
// be made in all three.
Read ExpectInt(std::string key, int defaultValue, int expected) {
  return {Read::Kind::Int, std::move(key), defaultValue, expected, {}, {}, false};
}
Read ExpectString(std::string key, std::string defaultValue, std::string expected) {
  return {Read::Kind::String, std::move(key), 0, 0, std::move(defaultValue), std::move(expected), false};
}
Read ExpectHas(std::string key, bool expected) { return {Read::Kind::Has, std::move(key), 0, 0, {}, {}, expected}; }

struct ContractCase {
  std::string name;
  // Takes the base interface, so the same writes run on every kind of store.
  std::function<void(PrefStore&)> write;
  std::vector<Read> reads;
};

// The length is given because a plain C string would end at the zero byte: 9 letters, the zero and
// 5 more make 15.
const std::string kNulInside("pepperoni\0olive", 15);

std::vector<ContractCase> ContractTable() {
  return {
      {"AbsentKeysGiveTheDefault",
       [](PrefStore& s) { s.SetInt("Total_XP", 60); },
       {ExpectInt("Total_Coins", 0, 0), ExpectInt("GraphicVal", 3, 3), ExpectInt("Selected_Car", 1, 1),
        ExpectString("CanshowCustomPopup", "", ""), ExpectString("Game1Url", "none", "none"),
        ExpectHas("Total_Coins", false), ExpectHas("Total_XP", true)}},
      {"IntAndStringAreSeparateKinds",
       [](PrefStore& s) {
         // A key holds one kind at a time, so reading this int as a string gives the default, and
         // the other way round for the string below.
         s.SetInt("Total_Coins", 1500);
         s.SetString("CanshowCustomPopup", "YES");
         s.Save();
       },
       {ExpectInt("Total_Coins", 0, 1500), ExpectString("Total_Coins", "none", "none"),
        ExpectInt("CanshowCustomPopup", 7, 7), ExpectString("CanshowCustomPopup", "", "YES"),
        ExpectHas("Total_Coins", true), ExpectHas("CanshowCustomPopup", true)}},
      {"KeysAreCaseSensitive",
       [](PrefStore& s) {
         s.SetInt("RemoveAds", 1);
         s.SetInt("REMOVEADS", 3);
       },
       {ExpectInt("RemoveAds", 0, 1), ExpectInt("REMOVEADS", 0, 3), ExpectInt("removeads", 0, 0),
        ExpectHas("removeads", false)}},
      {"OverwriteKeepsTheLastWriteEvenAcrossKinds",
       [](PrefStore& s) {
         s.SetInt("Total_Coins", 100);
         s.SetInt("Total_Coins", 600);
         s.SetString("CanRate", "NO");
         s.SetString("CanRate", "YES");
         // The string written next replaces this int altogether, so an int read of the key falls
         // back to -1.
         s.SetInt("Game1Url", 5);
         s.SetString("Game1Url", "https://example.org/game1");
         s.SetString("AlreadyRated", "pending");
         s.SetInt("AlreadyRated", 1);
       },
       {ExpectInt("Total_Coins", 0, 600), ExpectString("CanRate", "", "YES"), ExpectInt("Game1Url", -1, -1),
        ExpectString("Game1Url", "", "https://example.org/game1"), ExpectInt("AlreadyRated", 0, 1),
        ExpectString("AlreadyRated", "gone", "gone")}},
      {"IntsKeepTheWhole32BitRange",
       [](PrefStore& s) {
         s.SetInt("lowest", INT_MIN);
         s.SetInt("highest", INT_MAX);
         s.SetInt("Total_XP", -50);
         // Read back with a default of 1, so a stored zero cannot pass for a missing key.
         s.SetInt("SoundVal", 0);
       },
       {ExpectInt("lowest", 0, INT_MIN), ExpectInt("highest", 0, INT_MAX), ExpectInt("Total_XP", 0, -50),
        ExpectInt("SoundVal", 1, 0)}},
      {"StringsAndKeysKeepAnyText",
       [](PrefStore& s) {
         s.SetString("quotes", "it's a \"double\" and a 'single'");
         // This text would end a statement early if it were pasted into SQL; it has to be stored
         // as plain data, as does the odd key below.
         s.SetString("sql", "'); DELETE FROM prefs; --");
         s.SetString("utf8", "Pizzería Über 🍕 配達");
         s.SetString("controls", "line\nbreak\ttab");
         s.SetString("nul", kNulInside);
         s.SetString("big", std::string(200000, 'x'));
         // An empty string is a stored value: HasKey is true and the default "unset" is not used.
         s.SetString("empty", "");
         s.SetInt("key's \"odd\"; DROP TABLE prefs; --", 7);
         s.SetInt("Münze", 3);
       },
       {ExpectString("quotes", "", "it's a \"double\" and a 'single'"),
        ExpectString("sql", "", "'); DELETE FROM prefs; --"), ExpectString("utf8", "", "Pizzería Über 🍕 配達"),
        ExpectString("controls", "", "line\nbreak\ttab"), ExpectString("nul", "", kNulInside),
        ExpectString("big", "", std::string(200000, 'x')), ExpectString("empty", "unset", ""), ExpectHas("empty", true),
        ExpectInt("key's \"odd\"; DROP TABLE prefs; --", 0, 7), ExpectInt("Münze", 0, 3), ExpectInt("Munze", 0, 0)}},
      {"DeleteKeyRemovesOnlyThatKey",
       [](PrefStore& s) {
         s.SetInt("Total_Coins", 10);
         s.SetString("CanRate", "YES");
         s.SetInt("Total_XP", 60);
         s.DeleteKey("Total_Coins");
         s.DeleteKey("CanRate");
         // Deleting a key that was never written must change nothing and log no error.
         s.DeleteKey("neverWritten");
       },
       {ExpectHas("Total_Coins", false), ExpectInt("Total_Coins", 5, 5), ExpectHas("CanRate", false),
        ExpectString("CanRate", "unset", "unset"), ExpectInt("Total_XP", 0, 60)}},
      {"DeleteAllEmptiesTheStoreAndWritesGoOn",
       [](PrefStore& s) {
         s.SetInt("Total_Coins", 10);
         s.SetString("CanRate", "YES");
         s.DeleteAll();
         // Written after DeleteAll to show that the emptied store still takes writes; this key
         // alone remains.
         s.SetInt("Total_XP", 60);
       },
       {ExpectHas("Total_Coins", false), ExpectHas("CanRate", false), ExpectInt("Total_XP", 0, 60)}},
  };
}

enum class StoreKind { Memory, Sqlite, SqliteAfterRestart };

std::string KindName(StoreKind kind) {
  switch (kind) {
    case StoreKind::Memory: return "Memory";
    case StoreKind::Sqlite: return "Sqlite";
    case StoreKind::SqliteAfterRestart: return "SqliteAfterRestart";
  }
  // Reached only by a value outside the enum, since every named kind returns above.
  return "?";
}

void PrintTo(StoreKind kind, std::ostream* out) { *out << KindName(kind); }
void PrintTo(const ContractCase& contract, std::ostream* out) { *out << contract.name; }

class PrefStoreContract : public testing::TestWithParam<std::tuple<StoreKind, ContractCase>> {
 protected:
  // Both SQLite kinds open the same file in this test's own folder, so a second call finds what
  // the first one wrote. A memory store has no file, and a new one starts empty.
  std::unique_ptr<PrefStore> OpenStore(StoreKind kind) const {
    if (kind == StoreKind::Memory) return std::make_unique<engine::MemoryPrefStore>();
    return engine::SqlitePrefStore::Open(dir_ / "prefs.sqlite3");
  }

  prefs_test::ScopedTempDir dir_;
  prefs_test::ScopedLogCapture log_;
};

void CheckRead(const PrefStore& store, const Read& read) {
  // The trace adds the key to a failure message, which otherwise would not tell which read of the
  // table went wrong.
  SCOPED_TRACE("key \"" + read.key + "\"");
  switch (read.kind) {
    case Read::Kind::Int: EXPECT_EQ(store.GetInt(read.key, read.intDefault), read.intExpected); break;
    case Read::Kind::String: EXPECT_EQ(store.GetString(read.key, read.stringDefault), read.stringExpected); break;
    case Read::Kind::Has: EXPECT_EQ(store.HasKey(read.key), read.hasExpected); break;
  }
}

TEST_P(PrefStoreContract, ReadsGiveBackWhatWasWritten) {
  const auto& [kind, contract] = GetParam();
  auto store = OpenStore(kind);
  contract.write(*store);
  if (kind == StoreKind::SqliteAfterRestart) {
    // The first store must be closed before the next one opens. The assignment alone would open
    // the new store while the old one still held the file.
    store.reset();
    store = OpenStore(kind);
  }
  for (const Read& read : contract.reads) CheckRead(*store, read);
  // The message is built only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
}

// Combine pairs each of the 3 store kinds with each of the 8 cases, giving 24 tests, every one
// with its own fixture and temp folder.
INSTANTIATE_TEST_SUITE_P(AllStores, PrefStoreContract,
                         testing::Combine(testing::Values(StoreKind::Memory, StoreKind::Sqlite,
                                                          StoreKind::SqliteAfterRestart),
                                          testing::ValuesIn(ContractTable())),
                         [](const testing::TestParamInfo<PrefStoreContract::ParamType>& info) {
                           // Gives names such as Sqlite_KeysAreCaseSensitive. GoogleTest needs
                           // them unique and made of letters, digits and underscores.
                           return KindName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
