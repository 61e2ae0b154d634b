/*
 * Ends the level when the player's bike leaves the volume: the level controller is told first,
 * then the collider and its body are changed so that the bike falls.
 */
#include "gameplay/failTrigger.h"

#include "gameplay/GamePlayScript.h"
#include "platform/engine/GameObject.h"
#include "platform/kits/ChaseCamera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr float kFallingMass = 1000.0f;

// The bike's tag may sit on the collider's object or on its body's.
bool IsPlayer(const engine::Collider& other) {
  if (other.gameObject()->CompareTag("Player")) return true;
  const engine::Rigidbody* body = other.attachedRigidbody();
  return body && body->gameObject()->CompareTag("Player");
}

}  // namespace

void failTrigger::OnTriggerExit(engine::Collider& other) {
  GamePlayScript* level = GamePlayScript::_instance.get();
  if (!level || !IsPlayer(other)) return;
  level->LevelFailed();
  // As a trigger the collider no longer rests on the ground, so gravity can pull the bike down.
  other.isTrigger = true;
  if (engine::Rigidbody* body = other.attachedRigidbody()) {
    body->useGravity = true;
    body->mass = kFallingMass;
  }
  if (engine::ChaseCamera* camera = engine::ChaseCamera::current.get()) camera->target = nullptr;
}
