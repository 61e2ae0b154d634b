/*
 * Starts a timer once; when it ends, the loader is asked for the menu.
 */
#include "loading/SceneSwitch_GP.h"

#include "loading/DPLoadScreen.h"

void SceneSwitch_GP::Start() {
  Invoke(
      "Switch", [this] { Switch(); }, time);
}

void SceneSwitch_GP::Switch() { DPLoadScreen::Instance()->LoadLevel("_MainMenu", false, "LoadScreen"); }
