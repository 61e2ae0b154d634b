// The whole --autoplay run in a fresh save: mission 1 and driving test 1
// played to their complete screens, every event on its own line in order,
// and a clear give-up when a level cannot be finished in time.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/AutoplayLevel.h"
#include "app/GameApp.h"
#include "app/QuietAppOptions.h"
#include "app/TempDirectory.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/city/CityGenerator.h"
#include "state/PrefKeys.h"

namespace {

// Where each text first appears in `out` after `from`; npos when it does not.
std::vector<size_t> Positions(const std::string& out, const std::vector<std::string>& texts) {
  std::vector<size_t> at;
  size_t from = 0;
  for (const auto& text : texts) {
    const size_t found = out.find(text, from);
    at.push_back(found);
    if (found != std::string::npos) from = found;
  }
  return at;
}

TEST(AutoplayTest, PlaysMissionOneThenDrivingTestOneToTheirCompleteScreensAndSaysSoInOrder) {
  app::TempDirectory dir("crust-autoplay-test");
  app::GameApp game(app::QuietAppOptions(dir.path()));
  std::ostringstream out;
  ASSERT_EQ(app::Autoplay(game, out).Run(), 0) << out.str();
  const std::string text = out.str();
  const std::vector<std::string> story{"mission 1:",
                                       "the telephone rings",
                                       "order taken",
                                       "riding to the customer",
                                       "the parking gauge fills",
                                       "picked up",
                                       "coins 0 XP 50 (+50)",
                                       "Level Completed",
                                       "coins 100 (+100) XP 50",
                                       "complete",
                                       "driving test 1:",
                                       "objective: \"Beginner TEST!",
                                       "riding to the destination",
                                       "coins 200 (+100) XP 100 (+50)",
                                       "reached the finish",
                                       "coins 300 (+100) XP 100",
                                       "complete",
                                       "both levels completed"};
  const std::vector<size_t> at = Positions(text, story);
  for (size_t k = 0; k < story.size(); ++k) EXPECT_NE(at[k], std::string::npos) << story[k] << "\n" << text;
  EXPECT_EQ(text.find("reset"), std::string::npos) << "the ride needs no rescue\n" << text;
  EXPECT_EQ(text.find("failed"), std::string::npos) << text;
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kTotalCoins, 0), 300);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kTotalXP, 0), 100);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kUnlockedMission, 1), 2) << "as a player's win unlocks";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kUnlockedDrivingTest, 1), 2);
}

// The bot hears the level's own "Level Completed" line even when the app
// keeps only the log's last line in memory, as a long run's app does, and
// other lines follow it before the bot looks.
TEST(AutoplayTest, HearsTheLevelCompletedLineWhenTheAppKeepsOnlyTheLogsLastLine) {
  app::TempDirectory dir("crust-autoplay-tail");
  app::AppOptions options = app::QuietAppOptions(dir.path());
  options.logLinesKept = 1;
  app::GameApp game(options);
  game.Boot("");
  const scenes::CityLayout city = scenes::GenerateCity();
  std::ostringstream out;
  app::AutoplayLevel level(game.engine(), city, out, {"mission 1", 4, PrefKeys::kSelectedMission, 1});
  level.afterFrame = [] { engine::Debug::Log("a line after the frame's"); };
  ASSERT_EQ(level.Play(600), app::LevelResult::Completed) << out.str();
  EXPECT_NE(out.str().find("the level says \"Level Completed\""), std::string::npos) << out.str();
  EXPECT_LE(game.capture().Lines().size(), 1u);
}

TEST(AutoplayTest, GivesUpWithTheReasonWhenALevelIsNotDoneInTime) {
  app::TempDirectory dir("crust-autoplay-giveup");
  app::GameApp game(app::QuietAppOptions(dir.path()));
  std::ostringstream out;
  app::AutoplayOptions hurried;
  hurried.levelSeconds = 5;  // the call alone takes 3 s, the ride far longer
  EXPECT_EQ(app::Autoplay(game, out, hurried).Run(), 1);
  const std::string text = out.str();
  EXPECT_NE(text.find("autoplay: gave up on mission 1: no completion within 5 s of game time"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("driving test 1:"), std::string::npos) << "it stops at the first level it cannot finish";
  EXPECT_EQ(text.find("both levels completed"), std::string::npos);
}

}  // namespace
