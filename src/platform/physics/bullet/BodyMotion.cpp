/*
 * Carries a body's settings and requests into Bullet before a step and the result back after it,
 * with BodyRecord holding what was last applied or seen. FollowCode has to run before Integrate,
 * which clears all pending requests, moves included, and uses the rotation that FollowCode stored
 * in record.pose. Integrate sets the velocities a dynamic body starts the step with, and WriteBack
 * reads those it ends with.
 */
#include "platform/physics/bullet/BodyMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/bullet/RigidbodyAccess.h"

namespace engine::bullet {

namespace {
constexpr float kMinMass = 1e-4f;
// A kinematic body moved farther than this in one step was put somewhere
// new, not driven there: it must not hit what lies in between.
constexpr float kTeleportDistance = 5.0f;
constexpr float kTeleportAngle = 1.0f;  // radians

using detail::RigidbodyAccess;

// Keeps 1 / mass finite: a zero or negative mass becomes kMinMass, NaN or infinity becomes 1.
float BodyMass(const Rigidbody& body) { return std::isfinite(body.mass) ? std::max(kMinMass, body.mass) : 1.0f; }

bool Has(uint32_t constraints, uint32_t flag) { return (constraints & flag) != 0; }

btVector3 LocalInertia(BodyRecord& record, float mass) {
  // Without solids there is no shape to take inertia from, and zero would make Bullet treat the
  // body as unable to turn. Mass 2 gives 0.2 about each axis.
  if (record.solids.empty()) return btVector3(0.1f, 0.1f, 0.1f) * mass;
  btVector3 inertia;
  record.compound->calculateLocalInertia(mass, inertia);
  return inertia;
}

btVector3 PositionFactor(uint32_t c) {
  return btVector3(Has(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                   Has(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                   Has(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
}

Vector3 RotationFactor(uint32_t c) {
  return Vector3(Has(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                 Has(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                 Has(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f);
}

bool IsJump(const WorldPose& from, const WorldPose& to) {
  if (glm::length(to.position - from.position) > kTeleportDistance) return true;
  // q and -q are the same rotation, hence abs; min keeps a value rounded above 1 from making acos
  // return NaN. A quarter turn gives 0.707, so 2 * 0.785 = 1.57 radians, which is a jump.
  const float cosHalf = std::min(1.0f, std::abs(glm::dot(from.rotation, to.rotation)));
  return 2.0f * std::acos(cosHalf) > kTeleportAngle;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A broken velocity (NaN from a division by zero in game code) would spread
// through every body it touches; the body stops instead.
Vector3 Checked(const Vector3& v, const Rigidbody& body, const char* what) {
  if (Finite(v)) return v;
  Debug::LogWarning(std::string("Rigidbody of '") + body.gameObject()->name() + "': " + what +
                    " is not a number; the body is stopped");
  return Vector3(0, 0, 0);
}

// Clamped at 0 so that strong drag stops a body instead of reversing it: over 0.02 s, drag 10
// keeps 0.8 of the speed and drag 100 keeps none.
float Damping(float drag, float dt) { return std::clamp(1.0f - drag * dt, 0.0f, 1.0f); }

// Rotation freezes about the body's own axes: only the allowed part of the
// spin, seen in the body's frame, is kept.
Vector3 ConstrainSpin(const Vector3& spin, const Quaternion& rotation, uint32_t constraints) {
  const Vector3 local = glm::inverse(rotation) * spin;
  return rotation * (local * RotationFactor(constraints));
}

Vector3 LinearChange(const detail::PendingMotion& p, const Rigidbody& body, float dt, const Vector3& gravity) {
  const float invMass = 1.0f / BodyMass(body);
  const Vector3 field = body.useGravity ? gravity : Vector3(0, 0, 0);
  // At mass 2 and a 0.02 s step, a force of 10 adds 5 * 0.02 = 0.1 m/s, while an impulse of 10
  // adds 5 m/s.
  return (p.force * invMass + p.acceleration + field) * dt + p.impulse * invMass + p.velocityChange;
}

Vector3 AngularChange(const detail::PendingMotion& p, const btRigidBody& b, float dt) {
  // The inverse inertia is zero about frozen axes, but the two terms that ignore mass bypass it,
  // so the caller still needs ConstrainSpin.
  const btMatrix3x3& invInertia = b.getInvInertiaTensorWorld();
  const Vector3 fromTorque = ToGlm(invInertia * ToBt(p.torque * dt + p.angularImpulse));
  return fromTorque + p.angularAcceleration * dt + p.angularVelocityChange;
}
}  // namespace

void ApplySettings(BodyRecord& record, const Rigidbody& body) {
  record.kinematic = body.isKinematic;
  record.mass = body.mass;
  record.constraints = body.constraints;
  btRigidBody& b = *record.body;
  int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (record.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b.setCollisionFlags(flags);
  if (record.kinematic) {
    b.setMassProps(0, btVector3(0, 0, 0));
  } else {
    const float mass = BodyMass(body);
    const Vector3 keep = RotationFactor(record.constraints);
    // Bullet turns a zero inertia component into zero inverse inertia, so contacts cannot spin the
    // body about a frozen axis either.
    b.setMassProps(mass, LocalInertia(record, mass) * ToBt(keep));
  }
  b.setLinearFactor(PositionFactor(record.constraints));
  // setMassProps changes only the local inertia; AngularChange reads the world-space one, which is
  // refreshed here.
  b.updateInertiaTensor();
}

void FollowCode(BodyRecord& record, Rigidbody& body) {
  auto& pending = RigidbodyAccess::Pending(body);
  Transform& transform = *body.transform();
  if (pending.movePosition) transform.SetPosition(*pending.movePosition);
  if (pending.moveRotation) transform.SetRotation(*pending.moveRotation);
  pending.movePosition.reset();
  pending.moveRotation.reset();

  const WorldPose now = WorldPoseOf(*body.gameObject());
  // Compared exactly, so the record must hold the pose as read back from the transform, or
  // rounding would pass for a move by code. A change of scale alone does not count.
  const bool moved = now.position != record.pose.position || now.rotation != record.pose.rotation;
  if (moved) {
    const btTransform target = ToBt(now.position, now.rotation);
    // Bullet gives a kinematic body the velocity that carries it from its
    // last pose to this one over the step; that is what pushes others.
    const bool sweep = body.isKinematic && !IsJump(record.pose, now);
    record.body->setWorldTransform(target);
    // With its last and new pose equal, Bullet derives no velocity from the move, so a teleport
    // pushes nothing.
    if (!sweep) record.body->setInterpolationWorldTransform(target);
  }
  record.pose = now;
}

void Integrate(BodyRecord& record, Rigidbody& body, float dt, const Vector3& gravity) {
  auto& pending = RigidbodyAccess::Pending(body);
  if (!record.kinematic) {
    btRigidBody& b = *record.body;
    // Checked before the requests are added and again after, so the warning tells a bad stored
    // velocity from a bad force.
    Vector3 v = Checked(body.velocity, body, "velocity") + LinearChange(pending, body, dt, gravity);
    Vector3 w = Checked(body.angularVelocity, body, "angularVelocity") + AngularChange(pending, b, dt);
    v = Checked(v, body, "a force") * Damping(body.drag, dt) * ToGlm(PositionFactor(record.constraints));
    w = ConstrainSpin(Checked(w, body, "a torque") * Damping(body.angularDrag, dt), record.pose.rotation,
                      record.constraints);
    b.setLinearVelocity(ToBt(v));
    b.setAngularVelocity(ToBt(w));
    record.contactVelocity = v;
  }
  // Cleared for kinematic bodies too, or old forces would act all at once when the body turns
  // dynamic.
  pending = detail::PendingMotion{};
}

void WriteBack(BodyRecord& record, Rigidbody& body) {
  const btRigidBody& b = *record.body;
  if (!record.kinematic) {
    const btTransform& t = b.getWorldTransform();
    Transform& transform = *body.transform();
    transform.SetPosition(ToGlm(t.getOrigin()));
    transform.SetRotation(ToGlm(t.getRotation()));
  } else {
    record.contactVelocity = ToGlm(b.getLinearVelocity());  // what this step's move amounted to
  }
  // For a dynamic body these include what contacts did, and the next Integrate starts from them
  // unless code overwrites them.
  body.velocity = ToGlm(b.getLinearVelocity());
  body.angularVelocity = ToGlm(b.getAngularVelocity());
}

}  // namespace engine::bullet
