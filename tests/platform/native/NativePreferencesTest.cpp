// The plug-in's own store: puts wait for apply, the file holds only what was
// applied, and a bad file is set aside rather than trusted.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/native/NativePreferences.h"
#include "platform/prefs/ScopedLogCapture.h"
#include "platform/prefs/ScopedTempDir.h"

namespace {

using engine::native::NativePreferences;

// Counts by the marker inside the name, so the suffix after it may vary from one damaged copy to
// the next.
int DamagedCopies(const std::filesystem::path& dir) {
  int copies = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++copies;
  return copies;
}

class NativePreferencesTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir / "native-prefs.toml"; }
  // GoogleTest builds a new fixture for each test, so no test sees a file that another one left.
  prefs_test::ScopedTempDir dir;
};

TEST_F(NativePreferencesTest, PutsAreSeenOnlyOnceApplied) {
  auto store = NativePreferences::Open(File());
  EXPECT_EQ(store->GetInt("isSavedStatistis", 0), 0);
  store->PutInt("isSavedStatistis", 1);
  EXPECT_EQ(store->GetInt("isSavedStatistis", 0), 0);
  // Committed tells a missing key from a stored 0, which GetInt with a fallback of 0 cannot.
  EXPECT_EQ(store->Committed("isSavedStatistis"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is written before apply";
  EXPECT_TRUE(store->Apply());
  EXPECT_EQ(store->GetInt("isSavedStatistis", 0), 1);
  EXPECT_EQ(store->Committed("isSavedStatistis"), 1);
  EXPECT_EQ(store->GetInt("absent", -7), -7);
}

TEST_F(NativePreferencesTest, AppliedValuesComeBackInTheNextRunAndPendingOnesDoNot) {
  {
    auto store = NativePreferences::Open(File());
    store->PutInt("plain", 1);
    // Quotes, dots, brackets and the equals sign all have a meaning in TOML. Written without
    // quoting and escaping, these keys would break the file or turn into nested tables.
    store->PutInt("with spaces and \"quotes\"", -5);
    store->PutInt("dotted.key = [x]", INT32_MIN);
    store->PutInt("plain", 2);  // the later put wins
    ASSERT_TRUE(store->Apply());
    store->PutInt("plain", 3);
    store->PutInt("never applied", 9);
  }  // the run ends without another apply
  auto reopened = NativePreferences::Open(File());
  // Three puts went to this key: 1 was replaced by 2 before the apply, and 3 was still pending
  // when the store was destroyed. A store that saved in its destructor would give 3 here.
  EXPECT_EQ(reopened->Committed("plain"), 2);
  EXPECT_EQ(reopened->Committed("with spaces and \"quotes\""), -5);
  EXPECT_EQ(reopened->Committed("dotted.key = [x]"), INT32_MIN);
  EXPECT_EQ(reopened->Committed("never applied"), std::nullopt);
  // Apply writes through a temporary file beside the real one; none may remain after a successful
  // save.
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
}

TEST_F(NativePreferencesTest, WithoutAFileValuesLastTheRunOnly) {
  NativePreferences store;
  store.PutInt("k", 4);
  // With no file to write, apply still moves the pending values into view and reports success.
  EXPECT_TRUE(store.Apply());
  EXPECT_EQ(store.GetInt("k", 0), 4);
  EXPECT_FALSE(store.File().has_value());
}

TEST_F(NativePreferencesTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  // The nested tables and the oversized file are valid TOML, so a parser alone would accept them.
  // The last is one short entry followed by a comment of 2 << 20 = 2097152 characters, so only its
  // size rules it out.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"not TOML", "isSavedStatistis = = 1\n\x01\x02"},
      {"nested tables", "[a]\n[a.b]\nc = 1\n"},
      {"binary noise", std::string(64, '\0')},
      {"far too large", "k = 1\n" + std::string(2 << 20, '#')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty folder; otherwise the copies set aside by earlier cases would
    // add to the count of one expected below.
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directories(dir.Path());
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before Open reads it.
    std::ofstream(File(), std::ios::binary) << c.text;
    prefs_test::ScopedLogCapture log;
    auto store = NativePreferences::Open(File());
    EXPECT_EQ(store->GetInt("isSavedStatistis", 0), 0);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("native-prefs.toml is damaged"), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(DamagedCopies(dir.Path()), 1);
    store->PutInt("isSavedStatistis", 1);
    EXPECT_TRUE(store->Apply());
    // A second store reads the value from disk, which shows that the path is usable again after
    // the damaged file was moved away.
    EXPECT_EQ(NativePreferences::Open(File())->Committed("isSavedStatistis"), 1);
  }
}

TEST_F(NativePreferencesTest, ValuesThatAreNoIntegerAreSkippedWithAWarning) {
  // The value of huge is 2^32, one past what 32 unsigned bits hold; cut down to an int it would
  // silently become 0. The quoted "5" is not converted either.
  std::ofstream(File()) << "good = 5\ntext = \"5\"\nhuge = 4294967296\nreal = 1.5\nflag = true\n";
  prefs_test::ScopedLogCapture log;
  auto store = NativePreferences::Open(File());
  EXPECT_EQ(store->Committed("good"), 5);
  for (const char* skipped : {"text", "huge", "real", "flag"})
    EXPECT_EQ(store->Committed(skipped), std::nullopt) << skipped;
  EXPECT_EQ(log.Warnings().size(), 4u);
  // Unusable values alone do not make the file damaged: it stays in place and its good entries
  // load.
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(NativePreferencesTest, AnApplyThatCannotBeWrittenIsLoggedAndHoldsForTheRun) {
  auto store = NativePreferences::Open(File());
  store->PutInt("before", 1);
  ASSERT_TRUE(store->Apply());
  // A folder where the new file is written: no one, root included, can.
  std::filesystem::create_directory(File().string() + ".tmp");
  prefs_test::ScopedLogCapture log;
  store->PutInt("after", 2);
  EXPECT_FALSE(store->Apply());
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("Could not save the native store"), std::string::npos) << log.Errors()[0];
  // The failed save does not roll back the value: this run goes on with 2, while the file still
  // has only what the last successful apply wrote.
  EXPECT_EQ(store->GetInt("after", 0), 2);
  auto reopened = NativePreferences::Open(File());
  EXPECT_EQ(reopened->Committed("before"), 1) << "the old file is untouched";
  EXPECT_EQ(reopened->Committed("after"), std::nullopt);
}

}  // namespace
