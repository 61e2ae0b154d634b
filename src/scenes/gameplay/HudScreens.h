// The screens of a level run. Each screen covers the canvas and holds its
// content in "Box"; the texts the controller writes sit on the first child
// of the first child, as it expects.
#pragma once

#include "scenes/gameplay/GamePlayHud.h"

namespace scenes {

// Pause (Resume, Restart, Home), level complete (Next, Restart, Home, and
// RateUs for the rate prompt) and level failed (Restart, Home).
void BuildEndScreens(engine::GameObject* canvas, GamePlayScript* controller, HudObjects& hud);
// The telephone conversation (Skip), the first order (closed by its own
// button) and the objective (OK).
void BuildMessageScreens(engine::GameObject* canvas, GamePlayScript* controller, HudObjects& hud);
// The rate prompt (Rate, NotNow), over the end screens it is asked from.
void BuildRateScreen(engine::GameObject* canvas, GamePlayScript* controller, HudObjects& hud);

}  // namespace scenes
