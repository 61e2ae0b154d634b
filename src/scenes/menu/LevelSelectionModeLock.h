// The lock over a mode of the mode panel: shown with its buy button (the
// price on it) while the mode's bought flag is not set, and the mode's own
// button stays inert meanwhile. The flags are written by the purchase alone,
// so the lock follows them frame by frame.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {
class Button;
}

class LevelSelectionModeLock : public engine::Component {
 public:
  std::string flagKey;                         // "UnlockedMissionMode", ...
  engine::Ref<engine::GameObject> lockObject;  // the lock and its buy button
  engine::Ref<engine::Button> modeButton;      // plays the mode once bought

  bool IsBought() const;
  void Refresh();

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }
};
