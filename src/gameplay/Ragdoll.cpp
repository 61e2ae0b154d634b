#include "gameplay/Ragdoll.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Ragdoll {

void GoLimp(engine::GameObject* root) {
  if (!root) return;
  for (auto* body : root->GetComponents<engine::Rigidbody>()) body->isKinematic = false;
  for (auto* collider : root->GetComponents<engine::Collider>()) collider->SetEnabled(true);
  for (auto* child : root->children()) GoLimp(child);
}

}  // namespace Ragdoll
