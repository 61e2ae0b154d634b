// Clears the menu's painted backdrop while the garage is open, so the bikes
// on the 3D showcase behind the canvas can be seen.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class GarageBackdrop : public engine::Component {
 public:
  engine::Ref<engine::GameObject> backdrop;

  void OnEnable() override { Show(false); }
  void OnDisable() override { Show(true); }

 private:
  void Show(bool shown) {
    if (backdrop) backdrop->SetActive(shown);
  }
};
