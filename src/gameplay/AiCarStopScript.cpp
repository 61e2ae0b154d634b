#include "gameplay/AiCarStopScript.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/kits/PathMover.h"
#include "platform/physics/Collider.h"

namespace {

bool IsPlayer(const engine::Collision& collision) {
  return collision.gameObject && collision.gameObject->CompareTag("Player");
}

}  // namespace

void AiCarStopScript::Start() { sm = gameObject()->GetComponent<engine::PathMover>(); }

// The car stands while it touches the player's bike, whatever else it hits.
void AiCarStopScript::OnCollisionEnter(const engine::Collision& collision) {
  if (!IsPlayer(collision)) return;
  touching_ = false;
  Hold();
}

void AiCarStopScript::OnCollisionStay(const engine::Collision& collision) {
  if (IsPlayer(collision)) Hold();
}

void AiCarStopScript::OnCollisionExit(const engine::Collision& collision) {
  if (!IsPlayer(collision)) return;
  touching_ = false;
  if (sm) sm->SetEnabled(true);
}

// A touch seen first as a stay (its start was missed) starts the hold too.
void AiCarStopScript::Hold() {
  if (!touching_) touchedAt_ = engine::Time::time();
  touching_ = true;
  if (sm) sm->SetEnabled(engine::Time::time() - touchedAt_ >= holdFor);
}
