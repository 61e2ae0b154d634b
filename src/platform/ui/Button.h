// A pressable area; a press fires onClick, and letting go of it onRelease
// (a held control: the throttle rides while the finger stays on it).
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/ui/ClickEvent.h"

namespace engine {

class Button : public Component {
 public:
  bool interactable = true;
  ClickEvent onClick;
  // Fired when the last pointer holding the button lets go: lifted, or slid
  // off it. A press that came from no pointer (a scenario's click) is never
  // let go of.
  ClickEvent onRelease;

  // What a press does: fires onClick only while the button is interactable,
  // enabled and active in the hierarchy. Returns whether it fired.
  bool Click();
  // Why a press would do nothing now ("" when it would fire), for callers
  // that must report it (the scenario runner's click).
  std::string_view NotClickableReason() const;
  // What letting go does: fires onRelease even when the button can no longer
  // be pressed (hidden meanwhile), so no held control stays on; only a
  // destroyed button is silent.
  void Release();
};

}  // namespace engine
