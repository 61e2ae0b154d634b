/*
 * Describes the physics types to the reflection registry under string names. The force modes go in
 * as an enum, then each class gets a binder callback that lists its fields, properties and
 * operations. The collider shapes name Collider as their base and bind just the members they add.
 */
#include "platform/physics/BindPhysics.h"

#include "platform/engine/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {
void BindRigidbody(ClassBinder<Rigidbody>& b) {
  b.Field("mass", &Rigidbody::mass);
  b.Field("drag", &Rigidbody::drag);
  b.Field("angularDrag", &Rigidbody::angularDrag);
  b.Field("isKinematic", &Rigidbody::isKinematic);
  b.Field("useGravity", &Rigidbody::useGravity);
  b.Field("constraints", &Rigidbody::constraints);
  b.Field("velocity", &Rigidbody::velocity);
  b.Field("angularVelocity", &Rigidbody::angularVelocity);
  b.Property("position", &Rigidbody::position);
  // The lambda pins the bound signature to a force and a mode, whatever overloads or default
  // arguments the member function has.
  b.Op("AddForce", [](Rigidbody& self, Vector3 force, ForceMode mode) { self.AddForce(force, mode); });
  b.Op("AddRelativeForce", [](Rigidbody& self, Vector3 force, ForceMode mode) { self.AddRelativeForce(force, mode); });
  b.Op("AddTorque", [](Rigidbody& self, Vector3 torque, ForceMode mode) { self.AddTorque(torque, mode); });
  b.Op("MovePosition", &Rigidbody::MovePosition);
}

void BindCollider(ClassBinder<Collider>& b) {
  b.Field("isTrigger", &Collider::isTrigger);
  b.Field("center", &Collider::center);
  // Worked out by a walk up the parents at each read, so it is bound through its getter, with no
  // setter given.
  b.Property("attachedRigidbody", &Collider::attachedRigidbody);
}
}  // namespace

void BindPhysicsTypes() {
  auto& registry = Registry::Instance();
  registry.Enum<ForceMode>("ForceMode", {{"Force", ForceMode::Force},
                                         {"Impulse", ForceMode::Impulse},
                                         {"VelocityChange", ForceMode::VelocityChange},
                                         {"Acceleration", ForceMode::Acceleration}});
  registry.Class<Rigidbody>("Rigidbody", BindRigidbody);
  registry.Class<Collider>("Collider", BindCollider);
  // A connectedAnchor set through reflection lasts only while autoConfigureConnectedAnchor is
  // false; otherwise joining fills it in.
  registry.Class<Joint>("Joint", [](ClassBinder<Joint>& b) {
    b.Field("connectedBody", &Joint::connectedBody);
    b.Field("anchor", &Joint::anchor);
    b.Field("connectedAnchor", &Joint::connectedAnchor);
    b.Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor);
    b.Field("swingLimit", &Joint::swingLimit);
    b.Field("twistLimit", &Joint::twistLimit);
  });
  // The second template argument names the base, which is where isTrigger, center and
  // attachedRigidbody are bound; a new shape needs it too.
  registry.Class<BoxCollider, Collider>("BoxCollider",
                                        [](ClassBinder<BoxCollider>& b) { b.Field("size", &BoxCollider::size); });
  registry.Class<SphereCollider, Collider>(
      "SphereCollider", [](ClassBinder<SphereCollider>& b) { b.Field("radius", &SphereCollider::radius); });
  registry.Class<CapsuleCollider, Collider>("CapsuleCollider", [](ClassBinder<CapsuleCollider>& b) {
    b.Field("radius", &CapsuleCollider::radius);
    // Includes both caps: the default height of 2 with radius 0.5 leaves a straight part of 1.
    b.Field("height", &CapsuleCollider::height);
    b.Field("direction", &CapsuleCollider::direction);
  });
}

}  // namespace engine
