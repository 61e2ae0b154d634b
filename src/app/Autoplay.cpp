/*
 * Drives the bot through the two levels in order and turns the outcome into an exit code. Run
 * boots the game if needed, then either hands everything to the soak or plays each level with a
 * fresh AutoplayLevel per attempt. A failed attempt is repeated up to the limit, while giving up
 * ends the whole run.
 */
#include "app/Autoplay.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AutoplayLevel.h"
#include "app/AutoplaySoak.h"
#include "app/GameApp.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/city/CityGenerator.h"
#include "state/PrefKeys.h"

namespace app {

namespace {

// The city the gameplay scene is built from: the same seed gives the same roads.
const scenes::CityLayout& City() {
  // Generated on the first call and then shared by every attempt and by the soak, which hold on to
  // one layout instead of building it again.
  static const scenes::CityLayout city = scenes::GenerateCity();
  return city;
}

// The order here is the order of play. The messages in Run name these levels in fixed text, so a
// change to the list needs a change there too.
std::vector<LevelChoice> Levels() {
  return {{"mission 1", 4, PrefKeys::kSelectedMission, 1}, {"driving test 1", 2, PrefKeys::kSelectedDrivingTest, 1}};
}

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", seconds);
  return text;
}

}  // namespace

Autoplay::Autoplay(GameApp& game, std::ostream& out, AutoplayOptions options)
    : game_(game), out_(out), options_(options) {}

int Autoplay::Run() {
  const auto wallStart = std::chrono::steady_clock::now();
  if (!game_.booted()) game_.Boot("");
  // Only the game-time limit switches the soak on; a clock limit alone leaves the normal run in
  // place.
  if (options_.soakGameSeconds > 0) {
    const bool byClock = options_.soakWallSeconds > 0;
    out_ << "soak: the bot plays mission 1 and driving test 1 again and again, rounds of both until "
         << static_cast<long>(byClock ? options_.soakWallSeconds : options_.soakGameSeconds)
         << (byClock ? " s on the clock" : " s of game time") << " have gone" << std::endl;
    return RunAutoplaySoak(game_, out_, {options_.soakGameSeconds, options_.soakWallSeconds, options_.levelSeconds},
                           Levels(), City());
  }
  out_ << "autoplay: playing mission 1, then driving test 1 (saved progress in " << game_.dataDir().string() << ")"
       << std::endl;
  double gameSeconds = 0;
  for (const LevelChoice& choice : Levels()) {
    bool completed = false;
    for (int attempt = 1; attempt <= options_.attempts && !completed; ++attempt) {
      AutoplayLevel level(game_.engine(), City(), out_, choice);
      level.afterFrame = options_.afterFrame;
      const LevelResult result = level.Play(options_.levelSeconds);
      // Failed attempts count as well: a try of 40 s that fails and one of 60 s that completes add
      // 100 s to the total.
      gameSeconds += level.seconds();
      completed = result == LevelResult::Completed;
      // Giving up is not retried, even with attempts left, and later levels are not played.
      if (result == LevelResult::GaveUp) {
        out_ << "autoplay: gave up on " << choice.title << ": " << level.reason() << std::endl;
        return 1;
      }
      if (!completed && attempt < options_.attempts)
        out_ << "autoplay: " << choice.title << ": trying again" << std::endl;
    }
    // Reached when the attempts run out, and also when attempts is 0 or less, since the loop body
    // then never runs.
    if (!completed) {
      out_ << "autoplay: gave up on " << choice.title << ": failed " << options_.attempts << " times" << std::endl;
      return 1;
    }
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  out_ << "autoplay: both levels completed in " << Seconds(gameSeconds) << " of game time (" << Seconds(wall)
       << " on the clock); coins " << engine::PlayerPrefs::GetInt(PrefKeys::kTotalCoins, PrefKeys::kDefaultTotalCoins)
       << " XP " << engine::PlayerPrefs::GetInt(PrefKeys::kTotalXP, PrefKeys::kDefaultTotalXP) << std::endl;
  return 0;
}

}  // namespace app
