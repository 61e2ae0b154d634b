// The HUD's panels: the countdown, the coin and XP pop-ups, the city map,
// the parking gauge, the licence pictures and the full-screen blackout.
#pragma once

#include "scenes/gameplay/GamePlayHud.h"

namespace scenes {

void BuildTimerPanel(engine::GameObject* canvas, HudObjects& hud);
// Coins: 0 Balance, 1 CoinGain. XP: 0 Balance, 1 XpGain, 2 XpLoss. The
// labels flash, so they start hidden.
void BuildRewardPanels(engine::GameObject* canvas, HudObjects& hud);
void BuildCityMap(engine::GameObject* canvas, HudObjects& hud);
void BuildParkingGauge(engine::GameObject* canvas, HudObjects& hud);
void BuildLicencePictures(engine::GameObject* canvas, HudObjects& hud);
void BuildBlackout(engine::GameObject* canvas, HudObjects& hud);

}  // namespace scenes
