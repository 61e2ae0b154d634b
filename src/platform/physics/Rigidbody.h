// A body moved by the physics world. Dynamic bodies follow forces, gravity
// and contacts; kinematic ones are moved only by code and still push others.
// A body is in the world while its object is active in the hierarchy; its
// shape is every enabled solid collider on its object and on children that
// have no rigid body of their own. Its centre of mass is its object's origin.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class ForceMode {
  Force,           // newtons, over the step: dv = F / m * step
  Impulse,         // newton-seconds, at once: dv = J / m
  VelocityChange,  // metres per second, at once, whatever the mass
  Acceleration,    // metres per second squared, over the step, whatever the mass
};

// Bit flags, combinable. Positions freeze along world axes, rotations about
// the body's own axes: freezing rotation about X and Z keeps a bike upright
// while it still turns about its up axis.
struct RigidbodyConstraints {
  enum : uint32_t {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
  };
};

namespace detail {
// What code asked of a body since the last fixed step, in world axes.
struct PendingMotion {
  Vector3 force{0, 0, 0};
  Vector3 acceleration{0, 0, 0};
  Vector3 impulse{0, 0, 0};
  Vector3 velocityChange{0, 0, 0};
  Vector3 torque{0, 0, 0};
  Vector3 angularAcceleration{0, 0, 0};
  Vector3 angularImpulse{0, 0, 0};
  Vector3 angularVelocityChange{0, 0, 0};
  std::optional<Vector3> movePosition;
  std::optional<Quaternion> moveRotation;
};
struct RigidbodyAccess;
}  // namespace detail

class Rigidbody : public Component {
 public:
  float mass = 1.0f;  // kilograms; at least 1e-4 in the world
  // Damping per fixed step: v <- v * max(0, 1 - drag * step), so a drag of 50
  // stops the body within one 0.02 s step; angularDrag does the same for spin.
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool isKinematic = false;
  bool useGravity = true;
  uint32_t constraints = RigidbodyConstraints::None;

  // Metres per second and radians per second about world axes. The world
  // writes them after each step; a value code writes is taken at the next step
  // (ignored for kinematic bodies, whose velocity follows their moves).
  Vector3 velocity{0, 0, 0};
  Vector3 angularVelocity{0, 0, 0};

  // Forces collect until the next fixed step and are then applied once;
  // kinematic bodies ignore them.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& localTorque, ForceMode mode = ForceMode::Force);
  // The body reaches the pose at the next fixed step: a kinematic body sweeps
  // there and pushes what is in the way, a dynamic one is placed there.
  // Moving the transform of a kinematic body sweeps the same way, unless it
  // jumps farther than a teleport (5 m or 1 radian in one step).
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  // The pose of the body's object in world space.
  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  // Tell the physics world; the body's own enabled flag is not consulted.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct detail::RigidbodyAccess;
  detail::PendingMotion pending_;
};

}  // namespace engine
