// --autoplay --soak: the bot plays its levels again and again, for hours of
// game time headless or minutes in the window, and reports what a long run
// does to the game: resident memory after the first round (the warm-up) and
// at the end, every error line logged, and the frames' wall-clock times.
#pragma once

#include <ostream>
#include <vector>

#include "app/AutoplayLevel.h"

namespace app {

class GameApp;

struct SoakOptions {
  double gameSeconds = 0;  // stop once this much game time is played...
  double wallSeconds = 0;  // ...or this much wall-clock time has gone (0: no limit)
  double levelSeconds = 600;
};

// The exit code: 0 when every level was completed and nothing logged an error.
int RunAutoplaySoak(GameApp& game, std::ostream& out, const SoakOptions& options,
                    const std::vector<LevelChoice>& levels, const scenes::CityLayout& city);

}  // namespace app
