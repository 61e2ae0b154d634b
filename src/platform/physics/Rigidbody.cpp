/*
 * Collects what game code asks of a body between fixed steps. The Add and Move methods do not move
 * anything themselves: they write requests in world axes into pending_, which the step reads and
 * then clears. OnEnable and OnDisable enlist the body with the current world, if there is one.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

// Each mode has its own sum because mass and step length come in only at the step. Calls add up:
// 10 N twice gives 20 N.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: pending_.force += force; break;
    case ForceMode::Impulse: pending_.impulse += force; break;
    case ForceMode::VelocityChange: pending_.velocityChange += force; break;
    case ForceMode::Acceleration: pending_.acceleration += force; break;
  }
}

// Turned to world axes with the rotation at the time of the call; turning the body later does not
// turn the force.
void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) { AddForce(rotation() * localForce, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  AddForce(force, mode);
  // The arm runs from the object's origin: 10 N along z at a point 2 m along x adds a torque of
  // (0, -20, 0).
  AddTorque(glm::cross(worldPoint - position(), force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: pending_.torque += torque; break;
    case ForceMode::Impulse: pending_.angularImpulse += torque; break;
    case ForceMode::VelocityChange: pending_.angularVelocityChange += torque; break;
    case ForceMode::Acceleration: pending_.angularAcceleration += torque; break;
  }
}

void Rigidbody::AddRelativeTorque(const Vector3& localTorque, ForceMode mode) {
  AddTorque(rotation() * localTorque, mode);
}

// Replaces rather than adds: the last call before the step wins.
void Rigidbody::MovePosition(const Vector3& position) { pending_.movePosition = position; }
void Rigidbody::MoveRotation(const Quaternion& rotation) { pending_.moveRotation = glm::normalize(rotation); }

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  // Spin of 2 rad/s about y gives a point 3 m along x an extra (0, 0, -6).
  return velocity + glm::cross(angularVelocity, worldPoint - position());
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Enlist(*this);
}

// What was asked of an inactive body does not wait for it to come back.
void Rigidbody::OnDisable() {
  pending_ = detail::PendingMotion{};
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Enlist(*this);
}

}  // namespace engine
