// The on-screen driving controls "BikeControlBtns": the button group
// `gpButtons` (throttle, brake, left, right, reset) and the alternative
// group `rccButtons` (throttle, brake, a steering slider, reset), hidden
// until the level shows it. The UI reports presses only, so the driving
// buttons latch: throttle rides on straight until the brake is pressed,
// and left or right hold their lock until the other is pressed.
#pragma once

#include "scenes/gameplay/GamePlayHud.h"

namespace scenes {

// The controls without their bike buttons, hidden until the driving starts.
void BuildDrivingControls(engine::GameObject* canvas, GamePlayScript* controller, HudObjects& hud);
// The bike buttons of both groups, driving `bike`.
void AddDrivingButtons(const HudObjects& hud, engine::MotorbikeController* bike);

}  // namespace scenes
