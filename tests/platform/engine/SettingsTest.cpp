/*
 * These tests check that a settings registry takes valid values from TOML files and code, and
 * keeps its previous value while logging whatever it refuses. Keys are declared first with a
 * default, which also fixes their type, and optionally a range; loading, Set and Get then work
 * against those declarations. The fixture declares five settings and routes the log into a capture
 * sink, so tests check both the stored values and the exact number of log lines. A table of file
 * contents covers the loader, and the later tests cover layering, direct access and declaration
 * clashes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A settings registry of its own (the singleton stays untouched), a capture
// sink for the log and a scratch directory for settings files.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Logger::Instance().AddSink(sink);
    // The process id keeps test processes that run at the same time from sharing, and deleting,
    // one another's directory.
    directory = fs::temp_directory_path() / ("crust-settings-" + std::to_string(::getpid()));
    fs::create_directories(directory);
    settings.Declare("links.package_name", "", "application id");
    settings.Declare("ads.test_mode", false, "test ad units");
    settings.Declare("ads.retries", 3, "load attempts");
    // The only setting here with a range, so the out-of-range cases all use it.
    settings.Declare("timer.first", 120.0, "seconds", SettingRange{0.0, 3600.0});
    settings.Declare("title", std::string("crust"), "window title");
  }

  void TearDown() override {
    // The logger is process-wide and would otherwise keep feeding this sink in later tests.
    Logger::Instance().RemoveSink(sink);
    fs::remove_all(directory);
  }

  // Reuses one file name, so each call replaces the previous contents and a returned path is good
  // only until the next call.
  fs::path Write(std::string_view contents) {
    const fs::path path = directory / "settings.toml";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // anyone loads it. Binary mode keeps line ends as written.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
    return path;
  }

  std::shared_ptr<CaptureSink> sink = std::make_shared<CaptureSink>();
  fs::path directory;
  Settings settings;
};

// The defaults mirror those declared in SetUp, so a case that expects no change can write {} for
// its values. The two must be changed together.
struct Values {
  std::string packageName = "";
  bool testMode = false;
  int retries = 3;
  double first = 120.0;
  std::string title = "crust";
};

// A line the load must report: "<file>:<line>:" and, when named, the key.
struct Report {
  int line;
  // Left empty when only the place is checked, as for syntax errors, where no setting is to blame.
  std::string key;
};

struct LoadCase {
  std::string name;
  std::string contents;
  // Applied does not mean that everything was accepted: a file with unknown keys or wrong types
  // still counts as applied. Rejected means that nothing of it was used, not even valid lines
  // before the error.
  SettingsLoad outcome;
  Values values;
  // In the order the log lines are expected, because they are compared by index; an extra line
  // fails the case as well.
  std::vector<Report> reports;
};

// Keys, headers and inline tables nested `depth` tables deep.
std::string DottedKey(int depth) {
  std::string key = "a";
  // Starts at 1 because the first part is already there: depth 3 gives "a.a.a".
  for (int i = 1; i < depth; ++i) key += ".a";
  return key;
}
std::string NestedInline(int depth) {
  std::string value;
  for (int i = 0; i < depth; ++i) value += "{a=";
  // Closes as many braces as were opened: depth 2 gives "{a={a=1}}".
  return value + "1" + std::string(depth, '}');
}

const std::vector<LoadCase> kLoadCases = {
    {"empty file keeps defaults", "", SettingsLoad::Applied, {}, {}},
    {"tables override defaults",
     "title = \"pizza\"\n[links]\npackage_name = \"com.crust\"\n[ads]\ntest_mode = true\nretries = "
     "7\n"
     "[timer]\nfirst = 95.5\n",
     SettingsLoad::Applied,
     {"com.crust", true, 7, 95.5, "pizza"},
     {}},
    {"dotted and inline keys reach the same settings",
     "links.package_name = \"com.crust\"\nads = { test_mode = true, retries = -2 }\n",
     SettingsLoad::Applied,
     {"com.crust", true, -2, 120.0, "crust"},
     {}},
    {"float setting takes an integer",
     "[timer]\nfirst = 100\n",
     SettingsLoad::Applied,
     {"", false, 3, 100.0, "crust"},
     {}},
    {"unknown keys are reported, the rest applied",
     "[links]\npakage_name = \"typo\"\npackage_name = \"com.crust\"\n[audio]\nvolume = 3\nmute = "
     "true\n",
     SettingsLoad::Applied,
     {"com.crust", false, 3, 120.0, "crust"},
     {{2, "links.pakage_name"}, {5, "audio.volume"}, {6, "audio.mute"}}},
    {"wrong types keep the default",
     "[ads]\ntest_mode = \"yes\"\nretries = 2.5\n[timer]\nfirst = \"soon\"\n[links]\npackage_name "
     "= 12\n"
     "[title]\ntext = \"a table\"\n",
     SettingsLoad::Applied,
     {},
     {{2, "ads.test_mode"}, {3, "ads.retries"}, {5, "timer.first"}, {7, "links.package_name"}, {8, "title"}}},
    {"integer out of 32-bit range is reported",
     "[ads]\nretries = 4294967296\ntest_mode = true\n",
     SettingsLoad::Applied,
     {"", true, 3, 120.0, "crust"},
     {{2, "ads.retries"}}},
    {"array for a scalar is reported", "title = [\"a\", \"b\"]\n", SettingsLoad::Applied, {}, {{1, "title"}}},
    {"broken file applies nothing",
     "[links]\npackage_name = \"com.crust\"\n[ads]\nretries = = 3\n",
     SettingsLoad::Rejected,
     {},
     {{4, ""}}},
    {"non-finite float keeps the value", "[timer]\nfirst = nan\n", SettingsLoad::Applied, {}, {{2, "timer.first"}}},
    {"infinite float keeps the value",
     "[timer]\nfirst = -inf\n[ads]\nretries = 4\n",
     SettingsLoad::Applied,
     {"", false, 4, 120.0, "crust"},
     {{2, "timer.first"}}},
    {"absurd float keeps the value", "timer.first = 1e308\n", SettingsLoad::Applied, {}, {{1, "timer.first"}}},
    {"float outside its range keeps the value", "timer.first = -1\n", SettingsLoad::Applied, {}, {{1, "timer.first"}}},
    {"dotted key 20000 deep is not a usable file",
     "title = \"pizza\"\n" + DottedKey(20000) + " = 1\n",
     SettingsLoad::Rejected,
     {},
     {{2, ""}}},
    {"header 20000 deep is not a usable file",
     "title = \"pizza\"\n[" + DottedKey(20000) + "]\nx = 1\n",
     SettingsLoad::Rejected,
     {},
     {{2, ""}}},
    {"inline tables 20000 deep are not a usable file",
     "title = \"pizza\"\nx = " + NestedInline(20000) + "\n",
     SettingsLoad::Rejected,
     {},
     {{2, ""}}},
    {"dotted key 50000 deep is not a usable file",
     DottedKey(50000) + " = 1\ntitle = \"pizza\"\n",
     SettingsLoad::Rejected,
     {},
     {{1, ""}}},
    {"header and key together too deep are not a usable file",
     "title = \"pizza\"\n[" + DottedKey(40) + "]\n# " + DottedKey(99) + "\n" + DottedKey(40) + " = 1\n",
     SettingsLoad::Rejected,
     {},
     {{4, ""}}},
    {"deep but bounded keys are only unknown",
     "[" + DottedKey(30) + "]\n" + DottedKey(30) + " = 1\n",
     SettingsLoad::Applied,
     {},
     {{2, DottedKey(60)}}},
    {"dots inside strings and quoted keys are not nesting",
     "title = \"" + DottedKey(100) + "\"\n\"" + DottedKey(100) + "\".b = '''\n[" + DottedKey(100) + "]\n'''\n",
     SettingsLoad::Applied,
     {"", false, 3, 120.0, DottedKey(100)},
     {{2, ""}}},
    {"duplicate key is a broken file",
     "title = \"a\"\n[ads]\nretries = 1\nretries = 2\n",
     SettingsLoad::Rejected,
     {},
     {{4, ""}}},
};

TEST_F(SettingsTest, LoadFileAppliesWhatIsValidAndReportsTheRest) {
  for (const auto& c : kLoadCases) {
    SCOPED_TRACE(c.name);
    // All cases share one registry, so values applied by the previous file have to be undone
    // before the next one loads.
    settings.ResetToDefaults();
    sink->Clear();
    const fs::path path = Write(c.contents);

    EXPECT_EQ(settings.LoadFile(path), c.outcome);

    EXPECT_EQ(settings.Get<std::string>("links.package_name"), c.values.packageName);
    EXPECT_EQ(settings.Get<bool>("ads.test_mode"), c.values.testMode);
    EXPECT_EQ(settings.Get<int>("ads.retries"), c.values.retries);
    EXPECT_DOUBLE_EQ(settings.Get<double>("timer.first"), c.values.first);
    EXPECT_EQ(settings.Get<std::string>("title"), c.values.title);

    const auto lines = sink->Lines();
    // Cuts the quoted log line to 300 characters, as some cases use keys tens of thousands of
    // characters long.
    EXPECT_EQ(lines.size(), c.reports.size()) << (lines.empty() ? "" : lines.front().substr(0, 300));
    // Unequal sizes would make the loop below index past the end of one list. An ASSERT would
    // leave the whole test here.
    if (lines.size() != c.reports.size()) continue;  // the other cases still run
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string where = path.string() + ":" + std::to_string(c.reports[i].line) + ":";
      // A reverse search limited to position 0 is a test for a prefix: the line must begin with
      // path and line number, not just contain them.
      EXPECT_EQ(lines[i].rfind(where, 0), 0u) << lines[i];
      if (!c.reports[i].key.empty()) {
        // The quotes are part of the search, so a longer key that merely contains this one does
        // not match.
        EXPECT_NE(lines[i].find("\"" + c.reports[i].key + "\""), std::string::npos) << lines[i];
      }
    }
  }
}

TEST_F(SettingsTest, MissingFileIsQuietAndUnreadableOneIsReported) {
  EXPECT_EQ(settings.LoadFile(directory / "absent.toml"), SettingsLoad::Missing);
  EXPECT_TRUE(sink->Lines().empty());

  // A directory exists but cannot be read as a settings file, which separates this outcome from
  // Missing.
  EXPECT_EQ(settings.LoadFile(directory), SettingsLoad::Rejected);
  ASSERT_EQ(sink->Lines().size(), 1u);
  EXPECT_EQ(sink->Lines()[0].rfind(directory.string() + ":", 0), 0u) << sink->Lines()[0];
  EXPECT_EQ(settings.Get<int>("ads.retries"), 3);
}

TEST_F(SettingsTest, LaterFileLayersOverEarlierAndResetRestoresDefaults) {
  settings.LoadFile(Write("[ads]\nretries = 9\n[links]\npackage_name = \"com.crust\"\n"));
  // The second file differs in two ways: its only value has the wrong type, and it does not
  // mention the package name. Neither may disturb what the first file set.
  settings.LoadFile(Write("[ads]\nretries = \"many\"\n"));

  EXPECT_EQ(settings.Get<int>("ads.retries"), 9);  // the bad value did not replace the good one
  EXPECT_EQ(settings.Get<std::string>("links.package_name"), "com.crust");

  settings.ResetToDefaults();
  EXPECT_EQ(settings.Get<int>("ads.retries"), 3);
  EXPECT_EQ(settings.Get<std::string>("links.package_name"), "");
  // Resetting restores values only; the declarations stay, so the keys can be used again at once.
  EXPECT_TRUE(settings.IsDeclared("ads.retries"));
}

TEST_F(SettingsTest, UndeclaredOrMistypedReadsAndWritesAreLoggedAndHarmless) {
  // A refused read gives the empty value of the requested type, 0 or "", and not the setting's
  // default: the string read of ads.retries does not yield its 3 in any form.
  EXPECT_EQ(settings.Get<int>("ads.missing"), 0);
  EXPECT_EQ(settings.Get<std::string>("ads.retries"), "");
  settings.Set("ads.retries", "five");
  settings.Set("ads.missing", 5);
  // One line for each of the four refused calls, two of them naming the missing key.
  EXPECT_EQ(sink->Lines().size(), 4u);
  EXPECT_EQ(sink->CountContaining("\"ads.missing\""), 2);
  EXPECT_EQ(settings.Get<int>("ads.retries"), 3);

  settings.Set("ads.retries", 5);
  EXPECT_EQ(settings.Get<int>("ads.retries"), 5);
}

TEST_F(SettingsTest, NumbersOutsideTheRangeAreNotSetInCodeEither) {
  // NaN needs a case of its own, because it compares false with both bounds and would slip through
  // a check that only asks whether a value is too low or too high.
  for (const double wrong : {std::nan(""), HUGE_VAL, 1e308, -0.5}) {
    SCOPED_TRACE(wrong);
    sink->Clear();
    settings.Set("timer.first", wrong);
    EXPECT_DOUBLE_EQ(settings.Get<double>("timer.first"), 120.0);
    EXPECT_EQ(sink->CountContaining("\"timer.first\""), 1);
  }
  // The bounds belong to the range: exactly 3600 is accepted.
  settings.Set("timer.first", 3600.0);
  EXPECT_DOUBLE_EQ(settings.Get<double>("timer.first"), 3600.0);
}

TEST_F(SettingsTest, RedeclarationAndClashingKeysKeepTheFirstDeclaration) {
  settings.Set("ads.retries", 8);
  settings.Declare("ads.retries", 3, "same again");  // a second scene declaring it the same way
  EXPECT_TRUE(sink->Lines().empty());
  // A matching redeclaration is silent and does not put the default 3 back over the value 8 set
  // earlier.
  EXPECT_EQ(settings.Get<int>("ads.retries"), 8);

  settings.Declare("ads.retries", 4, "other default");
  settings.Declare("ads.retries", std::string("3"), "other type");
  // A name cannot be both a value and a table: "ads" already holds ads.retries, and in the next
  // call "title" is already a value, so it cannot contain "size".
  settings.Declare("ads", true, "value where a table is");
  settings.Declare("title.size", 12, "table where a value is");
  settings.Declare("links..x", 1, "empty part");
  // Each of the five refused declarations logs exactly one line; the matching one above added
  // none.
  EXPECT_EQ(sink->Lines().size(), 5u);
  EXPECT_EQ(settings.Get<int>("ads.retries"), 8);
  EXPECT_FALSE(settings.IsDeclared("ads"));
  EXPECT_FALSE(settings.IsDeclared("title.size"));
  EXPECT_FALSE(settings.IsDeclared("links..x"));
}

TEST_F(SettingsTest, DeclaredListsEverySettingWithItsHelp) {
  settings.Set("ads.retries", 6);
  const auto infos = settings.Declared();
  // Must hold before infos[0] is read, so this stops the test instead of only recording a failure.
  ASSERT_EQ(infos.size(), 5u);
  // It was declared third yet comes first, which fits an order by key and not by declaration.
  EXPECT_EQ(infos[0].key, "ads.retries");
  EXPECT_EQ(infos[0].defaultValue, SettingValue{3});
  // The current value is reported beside the default, so a listing can show that 3 was changed to
  // 6.
  EXPECT_EQ(infos[0].value, SettingValue{6});
  EXPECT_EQ(infos[0].help, "load attempts");
}

}  // namespace
}  // namespace engine
