// A pressable area; a press fires onClick.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/ui/ClickEvent.h"

namespace engine {

class Button : public Component {
 public:
  bool interactable = true;
  ClickEvent onClick;

  // What a press does: fires onClick only while the button is interactable,
  // enabled and active in the hierarchy. Returns whether it fired.
  bool Click();
  // Why a press would do nothing now ("" when it would fire), for callers
  // that must report it (the scenario runner's click).
  std::string_view NotClickableReason() const;
};

}  // namespace engine
