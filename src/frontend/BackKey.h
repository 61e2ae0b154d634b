// The phone's back button on the desktop: Escape, or a game controller's Back
// or Start button. It presses, exactly as a finger would, a button of its own
// object's UI, so everything that button does runs:
//   1. the top-most shown button below this object whose name is in
//      `closeButtons` (what closes the open panel, or resumes the game);
//   2. with none of those on screen, the shown button named `openButton`
//      (what opens the pause screen, or the quit confirmation);
//   3. with neither, nothing.
// While an object below this one named in `quietWhileShown` is shown (a
// level's end screens, whose own buttons decide what comes next), the key
// does nothing at all.
// Shown means it would fire (active, enabled, interactable) under an enabled
// canvas. A level gets it with {"Resume"} and "PauseButton"; the main menu
// with {"Back", "Close", "No"} and "Quit".
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class BackKey : public engine::Component {
 public:
  std::vector<std::string> closeButtons;
  std::string openButton;
  std::vector<std::string> quietWhileShown;

  // The scene builders' one line: a back key for the UI below `root`.
  static BackKey* AddTo(engine::GameObject* root, std::vector<std::string> closeButtons, std::string openButton,
                        std::vector<std::string> quietWhileShown = {});

  void Update() override;
  // What the key does: presses Target(); false when nothing was on screen.
  bool Back();
  // The button a press of the key would press now; nullptr when none.
  engine::Button* Target() const;
};

namespace frontend {
// Registers BackKey's fields and Back; safe to call more than once.
void BindBackKey();
}  // namespace frontend
