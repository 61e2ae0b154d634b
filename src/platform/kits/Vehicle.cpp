#include "platform/kits/Vehicle.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/KinematicMotion.h"
#include "platform/kits/TrafficManager.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void Vehicle::Awake() { body_ = gameObject()->GetComponent<Rigidbody>(); }

void Vehicle::Update() {
  if (!body_) Chase(Time::deltaTime());
}

void Vehicle::FixedUpdate() {
  if (body_) Chase(Time::fixedDeltaTime());
}

void Vehicle::Chase(float seconds) {
  if (vehicleStatus != VehicleStatus::ChasePlayer || seconds <= 0) return;
  TrafficManager* traffic = TrafficManager::Instance.get();
  const Transform* player = traffic ? traffic->player.get() : nullptr;
  if (!player) return;
  Transform* self = transform();
  const Vector3 toPlayer = player->position() - self->position();
  const Vector3 heading = Flatten(toPlayer);
  const Quaternion rotation =
      RotateTowards(self->rotation(), FacingRotation(heading, self->rotation()), chaseTurnSpeed * seconds);
  const float gap = glm::length(Vector3(toPlayer.x, 0, toPlayer.z));
  const float step = std::min(chaseSpeed * seconds, std::max(0.0f, gap - chaseStopDistance));
  const Vector3 ahead = Flatten(rotation * Vector3(0, 0, 1));
  MoveObject(*self, body_.get(), self->position() + ahead * step, rotation);
}

}  // namespace engine
