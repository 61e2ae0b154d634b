// Turns pointers into button presses, as a phone's event system does: a
// touch (or the left mouse button) that goes down on the top-most button
// clicks it and holds it until the pointer lifts or slides off it, which
// releases it; one that goes down on a draggable slider drags its value
// until it lifts. Each finger holds its own widget, so one thumb can steer
// while the other rides. It also runs the keyboard and controller navigation
// of the menus, which any pointer press hands back to the pointer.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiNavigator.h"

namespace engine {

class PointerRouter : public FrameHook {
 public:
  explicit PointerRouter(Engine& engine);
  ~PointerRouter() override;
  PointerRouter(const PointerRouter&) = delete;
  PointerRouter& operator=(const PointerRouter&) = delete;

  void AfterUpdate() override;

  UiNavigator& navigator() { return navigator_; }

 private:
  struct Pointer {
    bool mouse = false;
    int fingerId = 0;  // touches only
    bool operator==(const Pointer&) const = default;
  };
  struct Hold {
    Pointer pointer;
    Ref<Button> button;
    Ref<Slider> slider;
  };

  // Where the pointer is, in screen pixels; none once it has lifted.
  std::optional<Vector2> PositionOf(const Pointer& pointer) const;
  std::optional<Vector2> ToCanvas(Vector2 screenPoint) const;
  // Lets go of what the pointers no longer hold; drags the held sliders.
  void FollowHolds();
  bool StillHolds(const Hold& hold);
  void Press(const Pointer& pointer, Vector2 screenPoint);
  // The widget's release fires when no other pointer still holds it.
  void LetGo(const Hold& hold);

  Engine& engine_;
  std::vector<Hold> holds_;
  UiNavigator navigator_;
};

}  // namespace engine
