/*
 * Switches off collisions between the traffic and play-area layers in the current physics world,
 * so that world must exist before the call for it to have an effect.
 */
#include "scenes/gameplay/GamePlayLayers.h"

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace scenes {

void ApplyGamePlayLayerMatrix() {
  if (!engine::PhysicsWorld::Current()) return;
  engine::Physics::IgnoreLayerCollision(kTrafficLayer, kPlayAreaLayer);
}

}  // namespace scenes
