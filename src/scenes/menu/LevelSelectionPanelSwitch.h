// A button's way between the panels of the level selection screen: shows
// some panels and hides others, named so that scenes and scenarios see it.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class LevelSelectionPanelSwitch : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> show;
  std::vector<engine::Ref<engine::GameObject>> hide;

  // Hides first, so a panel in both lists ends up shown.
  void Switch();
};
