/*
 * Each late update, moves the marker over the ridden bike's target and shows or hides its pin and
 * beacon to match.
 */
#include "scenes/gameplay/MapTargetMarker.h"

#include "platform/engine/Transform.h"
#include "platform/kits/MotorbikeController.h"

namespace scenes {

void MapTargetMarker::LateUpdate() {
  engine::GameObject* drawn = mark.get();
  if (!drawn) return;
  const engine::MotorbikeController* rider = bike.get();
  const engine::Transform* goal = rider ? rider->target.get() : nullptr;
  // Only the children are switched; the marker itself stays active, so this update keeps running.
  if (drawn->activeSelf() != (goal != nullptr)) drawn->SetActive(goal != nullptr);
  engine::GameObject* tower = beacon.get();
  if (tower && tower->activeSelf() != (goal != nullptr)) tower->SetActive(goal != nullptr);
  if (!goal) return;
  const engine::Vector3 at = goal->position();
  transform()->SetPosition({at.x, height, at.z});
}

}  // namespace scenes
