/*
 * Checks what a run of the app leaves for the next one and what it takes from its data directory
 * and options: preferences, the first-launch flag, the links in settings.toml and the URL opener.
 * Each test has its own scratch directory, and an app in an inner block is destroyed before the
 * next one opens the same directory, which stands in for a restart. Log messages are checked by
 * counting matching lines in the app's capture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/GameApp.h"
#include "app/QuietAppOptions.h"
#include "app/TempDirectory.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

namespace {

TEST(GameAppTest, SavedProgressSurvivesARestartButClassWideStateDoesNot) {
  app::TempDirectory dir("crust-app-restart");
  {
    app::GameApp first(app::QuietAppOptions(dir.path()));
    engine::PlayerPrefs::SetInt(PrefKeys::kTotalCoins, 1500);
    engine::PlayerPrefs::SetString(PrefKeys::kCanshowCustomPopup, "YES");
    // Both apps live in one process, so this static would still be 4 below unless starting a new
    // app set it back to 1.
    GameConstants::currentMode = 4;
  }
  app::GameApp second(app::QuietAppOptions(dir.path()));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kTotalCoins, 0), 1500);
  EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKeys::kCanshowCustomPopup), "YES");
  EXPECT_EQ(GameConstants::currentMode, 1);
}

// Nothing here saves a preference, so merely having run must be enough to end the first launch.
// The temporary app is gone at the end of its statement, before the second opens the directory.
TEST(GameAppTest, OnlyTheRunThatFindsNoSavedProgressIsAFirstLaunch) {
  app::TempDirectory dir("crust-app-first-launch");
  { EXPECT_TRUE(app::GameApp(app::QuietAppOptions(dir.path())).firstLaunch()); }
  app::GameApp second(app::QuietAppOptions(dir.path()));
  EXPECT_FALSE(second.firstLaunch());
}

TEST(GameAppTest, AGarbageDatabaseStartsTheGameFromDefaults) {
  app::TempDirectory dir("crust-app-garbage");
  // An SQLite file starts with a fixed header, which this filler lacks, so it cannot be opened as
  // a database.
  std::ofstream(dir.path() / "prefs.sqlite3", std::ios::binary) << std::string(4096, '\x5a') << "not a database";
  app::GameApp game(app::QuietAppOptions(dir.path()));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKeys::kTotalCoins));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kSelectedCar, PrefKeys::kDefaultSelectedCar), 1);
  EXPECT_EQ(game.capture().CountContaining("prefs.sqlite3.damaged-"), 1);
  // Writing and reading back shows that preferences work again in the same run, not only that
  // defaults are returned.
  engine::PlayerPrefs::SetInt(PrefKeys::kTotalCoins, 10);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kTotalCoins, 0), 10);
  game.Boot("");
  // No Frame call is made here, so the one frame counted comes from Boot.
  EXPECT_EQ(game.engine().time().frameCount, 1u);
}

// The desktop names its opener in the options; every other run leaves it
// out and only records the pages opened.
TEST(GameAppTest, PagesReachAnOpenerOnlyWhenTheOptionsNameOne) {
  app::TempDirectory dir("crust-app-opener");
  {
    app::GameApp headless(app::QuietAppOptions(dir.path()));
    engine::Application::OpenURL("https://example.org/rate");
    // The address is recorded even though no opener was launched.
    EXPECT_EQ(headless.engine().app().lastOpenedUrl, "https://example.org/rate");
    EXPECT_EQ(headless.capture().CountContaining("launching the opener"), 0);
  }
  auto options = app::QuietAppOptions(dir.path());
  // The path does not exist, so the launch must fail. The logged failure is the proof that the
  // opener was tried, and no browser opens during the test.
  options.urlOpener = "/nonexistent/opener";
  app::GameApp desktop(options);
  engine::Application::OpenURL("https://example.org/rate");
  EXPECT_EQ(desktop.capture().CountContaining("launching the opener '/nonexistent/opener' failed"), 1);
}

TEST(GameAppTest, SettingsFileOverridesTheLinks) {
  app::TempDirectory dir("crust-app-settings");
  std::ofstream(dir.path() / "settings.toml") << "[links]\npackage_name = \"com.example.courier\"\nbogus = 1\n";
  app::GameApp game(app::QuietAppOptions(dir.path()));
  EXPECT_EQ(GameConstants::_RateUs, "https://play.google.com/store/apps/details?id=com.example.courier");
  // The unknown key is logged once and does not stop the valid key beside it from applying.
  EXPECT_EQ(game.capture().CountContaining("links.bogus"), 1);
}

// settings.toml is read once, at start: garbage written over it while the
// game runs (a crash of the editor, another program) changes nothing and
// logs nothing; the next start reports it.
TEST(GameAppTest, SettingsReplacedByGarbageWhileRunningChangeNothing) {
  app::TempDirectory dir("crust-app-settings-garbage");
  const auto file = dir.path() / "settings.toml";
  std::ofstream(file) << "[links]\npackage_name = \"com.example.courier\"\n";
  const std::string rateUs = "https://play.google.com/store/apps/details?id=com.example.courier";
  {
    app::GameApp game(app::QuietAppOptions(dir.path()));
    game.Boot("");
    // The explicit length is needed because the text begins with a zero byte, where a plain C
    // string would end and leave the file empty.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string("\x00\xff[[[ = \"\n\x01", 10);
    // Runs enough frames that a reload during play would have a chance to show up in the link or
    // the log.
    for (int frame = 0; frame < 120; ++frame) game.engine().Frame();
    EXPECT_EQ(GameConstants::_RateUs, rateUs);
    EXPECT_EQ(game.capture().CountContaining("settings.toml"), 0);
  }
  app::GameApp next(app::QuietAppOptions(dir.path()));
  EXPECT_EQ(next.capture().CountContaining("settings.toml"), 1);
}

}  // namespace
