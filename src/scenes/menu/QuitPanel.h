// The quit confirmation of "_MainMenu". Layout:
//   /Canvas/QuitPanel           exitPannel; hidden (the main panel's Quit opens it)
//   /Canvas/QuitPanel/Box/Yes   -> MainMenuScript.OnExit(true): quits
//   /Canvas/QuitPanel/Box/No    -> MainMenuScript.OnExit(false): closes it
#pragma once

#include "scenes/menu/MenuRefs.h"

namespace scenes {

// Fills refs.exitPanel.
void BuildQuitPanel(MenuRefs& refs);

}  // namespace scenes
