// The panels of the level selection screen, each built under the screen by
// BuildLevelSelectionScreen (see LevelSelectionScreen.h for the layout).
#pragma once

#include "platform/engine/GameObject.h"
#include "scenes/menu/MenuRefs.h"

class LevelSelectionHandler;

namespace scenes {

// The four modes with their locks; `testPanel` opens from the driving tests.
engine::GameObject* BuildModePanel(engine::GameObject* screen, LevelSelectionHandler* handler,
                                   engine::GameObject* testPanel, MenuRefs& refs);
// The strip of mission buttons with their arrows; fills the handler's strip
// references and refs.missionVideoButtons. `modePanel` is where Back leads.
engine::GameObject* BuildMissionPanel(engine::GameObject* screen, LevelSelectionHandler* handler,
                                      engine::GameObject* modePanel, MenuRefs& refs);
// The three driving tests; hidden.
engine::GameObject* BuildDrivingTestPanel(engine::GameObject* screen, LevelSelectionHandler* handler);
// Adds the way back from the test panel to `modePanel`.
void AddDrivingTestBack(engine::GameObject* testPanel, engine::GameObject* modePanel, MenuRefs& refs);
// The in-menu loading panel (adsCaller) with its bar and interstitial trigger; hidden.
engine::GameObject* BuildLoadingPanel(engine::GameObject* screen);

}  // namespace scenes
