// A camera that eases onto a target's pose: each frame it covers a tenth of
// the remaining distance and half of the remaining turn, so it settles
// smoothly without ever overshooting.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

class CameraFollowPlayer : public engine::Component {
 public:
  static constexpr float kMoveShare = 0.1f;
  static constexpr float kTurnShare = 0.5f;

  engine::Ref<engine::Transform> target;

  void Update() override;
};
