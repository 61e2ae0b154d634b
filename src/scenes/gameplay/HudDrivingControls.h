// The on-screen driving controls "BikeControlBtns": the button group
// `gpButtons` (throttle, brake, left, right, reset) and the alternative
// group `rccButtons` (throttle, brake, a steering slider, reset), hidden
// until the level shows it. The driving buttons hold: each drives the bike
// while a finger (or the mouse) stays on it and lets go when it lifts or
// slides off; the steering slider follows the thumb and springs back to
// straight ahead. A scenario's click presses without letting go.
#pragma once

#include "scenes/gameplay/GamePlayHud.h"

namespace scenes {

// The controls without their bike buttons, hidden until the driving starts.
void BuildDrivingControls(engine::GameObject* canvas, GamePlayScript* controller, HudObjects& hud);
// The bike buttons of both groups, driving `bike`.
void AddDrivingButtons(const HudObjects& hud, engine::MotorbikeController* bike);

}  // namespace scenes
