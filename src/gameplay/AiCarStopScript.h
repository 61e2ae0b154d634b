// On a traffic car that follows a path: it stands while it touches the
// player's bike and drives on once they part.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class PathMover;
}

class AiCarStopScript : public engine::Component {
 public:
  engine::Ref<engine::PathMover> sm;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
};
