/*
 * Walks a figure's object tree recursively: Rig adds the joints, and GoLimp hands its bodies and
 * colliders to the simulation.
 */
#include "gameplay/Ragdoll.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace Ragdoll {

namespace {
void RigBelow(engine::GameObject* object, engine::Rigidbody* above, float swingLimit) {
  engine::Rigidbody* body = object->GetComponent<engine::Rigidbody>();
  if (body && above && !object->GetComponent<engine::Joint>()) {
    auto* joint = object->AddComponent<engine::Joint>();
    joint->connectedBody = above;
    joint->swingLimit = swingLimit;
  }
  // An object without a body passes on the one above it, so an arm under a bodiless spine is tied
  // to the hips. The root gets no joint, as above is null there.
  for (auto* child : object->children()) RigBelow(child, body ? body : above, swingLimit);
}
}  // namespace

void GoLimp(engine::GameObject* root) {
  if (!root) return;
  for (auto* body : root->GetComponents<engine::Rigidbody>()) body->isKinematic = false;
  for (auto* collider : root->GetComponents<engine::Collider>()) collider->SetEnabled(true);
  for (auto* child : root->children()) GoLimp(child);
}

void Rig(engine::GameObject* root, float swingLimit) {
  if (root) RigBelow(root, nullptr, swingLimit);
}

}  // namespace Ragdoll
