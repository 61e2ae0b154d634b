// On a mission layout: where the guide arrow points the rider once the
// customer's conversation is over (the way back).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

class returnTaget : public engine::Component {
 public:
  engine::Ref<engine::Transform> Target;
};
