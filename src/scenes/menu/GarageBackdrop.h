// Clears the menu's painted backdrop while the garage is open, so the bikes
// on the 3D showcase behind the canvas can be seen.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class GarageBackdrop : public engine::Component {
 public:
  engine::Ref<engine::GameObject> backdrop;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(bool shown);
};
