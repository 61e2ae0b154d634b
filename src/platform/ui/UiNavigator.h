// Menus without a pointer: the arrow keys (a game controller's D-pad arrives
// as them) and the left stick move a focus between the buttons on screen,
// Return or the controller's bottom face button presses the focused one. It
// stands aside while a bike's driving controls are shown, since in a level
// the arrows and that button ride the bike.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace engine {

// A navigator is an Identity so that the chain of live navigators (newest
// first) is held by checked references.
class UiNavigator : public Identity {
 public:
  UiNavigator();
  ~UiNavigator() override;
  UiNavigator(const UiNavigator&) = delete;
  UiNavigator& operator=(const UiNavigator&) = delete;

  // Reads this frame's keys and stick; call once a frame, after Update.
  void Update();
  // The focused button while it would fire; none otherwise.
  Button* focused() const;
  void SetFocus(Button* button) { focus_ = button; }
  void ClearFocus() { focus_ = nullptr; }

  // The focus of the newest live navigator, for the window to draw it like a
  // pressed button.
  static const Button* FocusedButton();

  // Where a move from `from` in `direction` (a unit vector, canvas y up)
  // lands among `buttons`: the nearest button ahead, sideways distance
  // counting double; from no button, the one nearest the canvas centre.
  // Buttons without area or centred off the canvas are never reached.
  // nullptr when nothing lies that way.
  static Button* Neighbour(const std::vector<Button*>& buttons, const Button* from, Vector2 direction);

  // The switch for whoever takes the arrows and the confirm key for itself
  // (a ridden bike steers with them): set each frame it holds them, cleared
  // when it stops. A holder that is gone no longer counts.
  static void SuspendNavigation(Identity* holder, bool suspended);
  static bool NavigationSuspended();

 private:
  Vector2 StickPush();

  Ref<Button> focus_;
  Vector2 stickLast_{0, 0};
  Ref<UiNavigator> previous_;  // the next older live navigator
};

}  // namespace engine
