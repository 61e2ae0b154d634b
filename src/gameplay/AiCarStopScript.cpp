#include "gameplay/AiCarStopScript.h"

#include "platform/engine/GameObject.h"
#include "platform/kits/PathMover.h"
#include "platform/physics/Collider.h"

namespace {

// The car stands while it touches the player's bike, whatever else it hits.
void DriveUnlessPlayer(engine::PathMover* mover, const engine::Collision& collision, bool drive) {
  if (mover && collision.gameObject && collision.gameObject->CompareTag("Player")) mover->SetEnabled(drive);
}

}  // namespace

void AiCarStopScript::Start() { sm = gameObject()->GetComponent<engine::PathMover>(); }

void AiCarStopScript::OnCollisionEnter(const engine::Collision& collision) {
  DriveUnlessPlayer(sm.get(), collision, false);
}

void AiCarStopScript::OnCollisionStay(const engine::Collision& collision) {
  DriveUnlessPlayer(sm.get(), collision, false);
}

void AiCarStopScript::OnCollisionExit(const engine::Collision& collision) {
  DriveUnlessPlayer(sm.get(), collision, true);
}
