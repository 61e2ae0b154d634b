// The gameplay scene's ad triggers, on the screens of GamePlayHud:
//
//   /Canvas/PauseScreen           AdsCaller: the medium banner while paused
//   /Canvas/LevelCompleteScreen   AdsCaller: an interstitial (after a short wait when ready)
//   /Canvas/LevelFailedScreen     AdsCaller: the same
//   /Canvas/FreeRideAdTimer       DelayAdTimer; its text is the countdown (free ride only)
//   /Canvas/AdLoadingPanel        `AdloadingP`, hidden, with CustomAdCaller
//   /Canvas/MaxAdsCaller          hidden; AdsCaller with an interstitial
//
// No trigger asks for the ad-loading overlay: its waits are scaled time, and
// the failed screen stops the clock.
#pragma once

#include "scenes/gameplay/GamePlayHud.h"

namespace scenes {

void AddGamePlayAdTriggers(const HudObjects& hud);

}  // namespace scenes
