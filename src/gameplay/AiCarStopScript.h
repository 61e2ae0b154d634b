// On a traffic car that follows a path: it stands while it touches the
// player's bike and drives on once they part. A touch holds it at most
// `holdFor` seconds: a rider pinned between two standing cars could never
// get out, so after that the car's driver decides (it waits or pulls round).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class PathMover;
}

class AiCarStopScript : public engine::Component {
 public:
  engine::Ref<engine::PathMover> sm;
  float holdFor = 3.0f;  // scaled seconds

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 private:
  void Hold();

  bool touching_ = false;
  float touchedAt_ = 0;  // scaled time the touch began
};
