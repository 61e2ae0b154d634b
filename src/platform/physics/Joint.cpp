/*
 * Gives a joint's anchor in world space as each of its two ends holds it, and notifies the current
 * physics world, if any, when the joint is enabled or disabled.
 */
#include "platform/physics/Joint.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Vector3 Joint::WorldAnchor() const { return transform()->TransformPoint(anchor); }

// Without a connected body the anchor is held in world space.
Vector3 Joint::ConnectedWorldAnchor() const {
  // An empty Ref yields null, and then connectedAnchor is already a world point and needs no
  // transform.
  const Rigidbody* other = connectedBody.get();
  return other ? other->transform()->TransformPoint(connectedAnchor) : connectedAnchor;
}

void Joint::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Enlist(*this);
}

void Joint::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Enlist(*this);
}

}  // namespace engine
