// The menu's toast: a dark strip with one line of text across the lower
// middle of the canvas, hidden until a message comes. Layout:
//   /Canvas/Toast        MenuToast (MainMenuScript.toast)
//   /Canvas/Toast/Text   its label
#pragma once

#include "platform/engine/GameObject.h"

class MenuToast;

namespace scenes {

// Built last, so it draws above every screen of the menu.
MenuToast* BuildMenuToast(engine::GameObject* canvas);

}  // namespace scenes
