// Closes a panel from a button inside it.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class OffParent : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Parent;

  void OffBar();
};
