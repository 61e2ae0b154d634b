// Finding the game's data: an override, the installed layout, the build tree,
// or nothing (reported, never a crash).
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/GameDataFolder.h"
#include "platform/prefs/ScopedLogCapture.h"
#include "platform/prefs/ScopedTempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file system with every layout the lookup may meet, under one root.
class Layouts {
 public:
  Layouts() {
    // No folder called "missing" or "gone" is made, so the cases can use those names for paths
    // that do not exist.
    for (const char* folder : {"override", "usr/share/crust-courier", "build/clips", "build/tests",
                               "build/stage/usr/share/crust-courier", "build/stage/usr/bin", "elsewhere/bin"})
      fs::create_directories(root / folder);
    for (const char* program : {"usr/bin/crust-courier", "build/crust-courier", "build/tests/crust-tests",
                                "build/stage/usr/bin/crust-courier", "elsewhere/bin/crust-courier"})
      std::ofstream(root / program) << "program";
  }
  // Only joins the path and does not check that anything is there.
  fs::path operator/(const char* child) const { return root / child; }

 private:
  prefs_test::ScopedTempDir root;
};

// One lookup and its expected outcome. Paths are relative to the root of Layouts, and a null
// pointer means that the value is absent, not that it is empty.
struct Case {
  const char* name;
  const char* override;  // nullptr: not set
  const char* executable;
  const char* buildTree;  // nullptr: none compiled in
  DataFolderSource source;
  const char* folder;   // expected, under the root; nullptr for none
  const char* warning;  // a warning line containing this, or nullptr for none
};

// The rows fix the order of preference: the override, then the installed layout, then the build
// tree. A bad override is warned about and the search goes on. The build tree counts only if it
// exists and the program is known to run from inside it, so a program elsewhere finds nothing even
// though the build folder is there. A program staged under the build tree still takes the
// installed folder beside it.
const Case kCases[] = {
    {"override wins", "override", "usr/bin/crust-courier", "build", DataFolderSource::Override, "override", nullptr},
    {"override not a folder", "missing", "usr/bin/crust-courier", "build", DataFolderSource::Installed,
     "usr/share/crust-courier", "CRUST_COURIER_DATA="},
    {"installed", nullptr, "usr/bin/crust-courier", nullptr, DataFolderSource::Installed, "usr/share/crust-courier",
     nullptr},
    {"installed ignores the build tree", nullptr, "usr/bin/crust-courier", "build", DataFolderSource::Installed,
     "usr/share/crust-courier", nullptr},
    {"installed inside the build tree", nullptr, "build/stage/usr/bin/crust-courier", "build",
     DataFolderSource::Installed, "build/stage/usr/share/crust-courier", nullptr},
    {"build tree", nullptr, "build/crust-courier", "build", DataFolderSource::BuildTree, "build", nullptr},
    {"build tree, a test program", nullptr, "build/tests/crust-tests", "build", DataFolderSource::BuildTree, "build",
     nullptr},
    {"outside the build tree", nullptr, "elsewhere/bin/crust-courier", "build", DataFolderSource::None, nullptr,
     "No game data found"},
    {"build tree gone", nullptr, "build/crust-courier", "gone", DataFolderSource::None, nullptr, "No game data found"},
    {"executable unknown", nullptr, nullptr, "build", DataFolderSource::None, nullptr, "No game data found"},
};

TEST(GameDataFolderTest, EachLayoutFindsItsFolder) {
  Layouts layouts;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case, so the warning counts below start from none.
    prefs_test::ScopedLogCapture log;
    DataFolderLookup lookup;
    // Fields without a value are left as the lookup's defaults, which is how an unset override or
    // an unknown program is expressed.
    if (c.override) lookup.override = layouts / c.override;
    if (c.executable) lookup.executable = layouts / c.executable;
    if (c.buildTree) lookup.buildTree = layouts / c.buildTree;

    const DataFolder found = FindDataFolder(lookup);

    EXPECT_EQ(found.source, c.source);
    EXPECT_EQ(found.path, c.folder ? layouts / c.folder : fs::path{});
    // Finding no data is reported as a warning, so no case may log an error.
    EXPECT_TRUE(log.Errors().empty());
    if (!c.warning) {
      EXPECT_TRUE(log.Warnings().empty());
      continue;
    }
    // Stops the test here if the count is wrong, because the next line reads the first warning.
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find(c.warning), std::string::npos) << log.Warnings()[0];
  }
}

// The unit tests run from the build tree, so this process finds it.
TEST(GameDataFolderTest, ThisProcessFindsTheBuildTreeItRunsIn) {
  const DataFolderLookup lookup = ThisProcessLookup();
  // Tied to the name of the test program, so renaming that program means changing this line.
  EXPECT_EQ(lookup.executable.filename(), "crust-tests");
  ASSERT_FALSE(lookup.buildTree.empty());
  // An override comes before the build tree, so with one set in the environment the checks below
  // would not hold.
  if (lookup.override) GTEST_SKIP() << "CRUST_COURIER_DATA is set";
  EXPECT_EQ(GameDataFolder().source, DataFolderSource::BuildTree);
  EXPECT_EQ(GameDataFolder().path, lookup.buildTree);
}

}  // namespace
