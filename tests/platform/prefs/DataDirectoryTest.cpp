/*
 * Checks which folder ResolveDataDirectory picks: the override first, then an absolute
 * XDG_DATA_HOME, then a folder under HOME. Each case points these sources into its own temp
 * folder, resolves once, and expects the chosen folder to exist with no error logged. A folder
 * that cannot be created is still returned, with one error line naming it. Environment variables
 * belong to the whole process, so the fixture saves both before the test body changes them and
 * restores them afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "ScopedLogCapture.h"
#include "ScopedTempDir.h"
#include "platform/prefs/DataDirectory.h"

namespace {

namespace fs = std::filesystem;

// Puts an environment variable back as it was, set or unset.
class SavedEnvironmentVariable {
 public:
  explicit SavedEnvironmentVariable(const char* name) : name_(name) {
    // The value is copied because a later setenv may overwrite or free the text getenv points to.
    if (const char* value = getenv(name)) value_ = value;
  }
  ~SavedEnvironmentVariable() {
    if (value_) {
      setenv(name_, value_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  SavedEnvironmentVariable(const SavedEnvironmentVariable&) = delete;
  SavedEnvironmentVariable& operator=(const SavedEnvironmentVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  // Empty means the variable was unset, which is not the same as being set to "".
  std::optional<std::string> value_;
};

void SetOrUnset(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

// Paths are relative to the test's temp folder, except `xdg` values that are
// meant to be relative ("relative/...").
struct DataDirectoryCase {
  std::string name;
  std::optional<std::string> overrideDir;
  // No value leaves the variable unset, while "" sets it to an empty text; both must fall through
  // to HOME.
  std::optional<std::string> xdg;
  std::string expected;
};

void PrintTo(const DataDirectoryCase& c, std::ostream* out) { *out << c.name; }

class DataDirectoryTest : public testing::TestWithParam<DataDirectoryCase> {
 protected:
  SavedEnvironmentVariable savedXdg_{"XDG_DATA_HOME"};
  SavedEnvironmentVariable savedHome_{"HOME"};
  prefs_test::ScopedTempDir dir_;
};

TEST_P(DataDirectoryTest, PicksTheFirstSourceThatIsSetAndCreatesIt) {
  const auto& c = GetParam();
  const auto inTemp = [&](const std::string& relative) { return (dir_ / relative).string(); };
  setenv("HOME", inTemp("home").c_str(), 1);
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test.
  const bool relativeXdg = c.xdg && c.xdg->rfind("relative", 0) == 0;
  // Only a non-empty value not marked relative is moved into the temp folder: "xdg" becomes a full
  // path there, while "relative/xdg-data", "" and no value go through unchanged.
  SetOrUnset("XDG_DATA_HOME", c.xdg && !c.xdg->empty() && !relativeXdg ? inTemp(*c.xdg) : c.xdg);
  std::optional<fs::path> overrideDir;
  if (c.overrideDir) overrideDir = inTemp(*c.overrideDir);

  prefs_test::ScopedLogCapture log;
  const fs::path resolved = engine::ResolveDataDirectory(overrideDir);

  EXPECT_EQ(resolved, dir_ / c.expected);
  EXPECT_TRUE(fs::is_directory(resolved));
  EXPECT_TRUE(log.Errors().empty());
  if (relativeXdg) {
    EXPECT_FALSE(fs::exists(*c.xdg)) << "nothing is created relative to the working folder";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DataDirectoryTest,
    testing::Values(DataDirectoryCase{"OverrideWinsOverEverything", "custom/saves", "xdg", "custom/saves"},
                    DataDirectoryCase{"XdgDataHomeWhenSet", std::nullopt, "xdg", "xdg/crust-courier"},
                    DataDirectoryCase{"HomeWhenXdgUnset", std::nullopt, std::nullopt,
                                      "home/.local/share/crust-courier"},
                    DataDirectoryCase{"HomeWhenXdgEmpty", std::nullopt, "", "home/.local/share/crust-courier"},
                    DataDirectoryCase{"HomeWhenXdgIsRelative", std::nullopt, "relative/xdg-data",
                                      "home/.local/share/crust-courier"}),
    [](const testing::TestParamInfo<DataDirectoryCase>& info) { return info.param.name; });

TEST(DataDirectoryFailure, FolderThatCannotBeCreatedIsLoggedNotThrown) {
  prefs_test::ScopedTempDir dir;
  // A plain file in the middle of the path makes creating "saves" below it fail. The unnamed
  // stream closes at the end of this statement, so the file is in place before the call.
  std::ofstream(dir / "occupied") << "a file where the folder should go";
  prefs_test::ScopedLogCapture log;

  const fs::path resolved = engine::ResolveDataDirectory(dir / "occupied" / "saves");

  EXPECT_EQ(resolved, dir / "occupied" / "saves");
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find(resolved.string()), std::string::npos) << log.Errors()[0];
}

}  // namespace
