// --autoplay: a bot plays mission 1 and then driving test 1 with the real
// bike physics, through the bike's own controls, and prints what happens.
#pragma once

#include <functional>
#include <ostream>

namespace app {

class GameApp;

struct AutoplayOptions {
  double levelSeconds = 600;  // game seconds a level may take before the bot gives up
  int attempts = 3;           // tries per level: a failed level is played again
  // Called after every frame of a level (a test's watch on the ride); may be empty.
  std::function<void()> afterFrame;
  // Above 0: the levels are played again and again (AutoplaySoak.h) for this
  // much game time, or soakWallSeconds on the clock when that comes first.
  double soakGameSeconds = 0;
  double soakWallSeconds = 0;
};

class Autoplay {
 public:
  Autoplay(GameApp& game, std::ostream& out, AutoplayOptions options = {});
  // Boots the game when it is not yet, plays both levels; the exit code:
  // 0 when both were completed, 1 when the bot gave up.
  int Run();

 private:
  GameApp& game_;
  std::ostream& out_;
  AutoplayOptions options_;
};

}  // namespace app
