/*
 * Finds the rigid body a collider belongs to and notifies the current physics world, if there is
 * one, when the collider is enabled or disabled.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
  // Starts at the collider's own object, so a body there wins over one on a parent.
  for (const GameObject* object = gameObject(); object; object = object->parent())
    if (Rigidbody* body = object->GetComponent<Rigidbody>()) return body;
  return nullptr;
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Enlist(*this);
}

// Makes the same call as OnEnable; nothing passed besides the collider tells the world which of
// the two happened.
void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Enlist(*this);
}

}  // namespace engine
