#include "platform/physics/bullet/JointRecord.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace engine::bullet {

namespace {
// Share of a joint's stretch (or of a bend past its limit) put right in each
// step; Bullet's usual 0.2 lets a swinging limb pull several centimetres
// out of its socket.
constexpr float kJointStiffness = 0.8f;

float Limit(float degrees) { return degrees > 0 ? glm::radians(degrees) : SIMD_PI; }

// The joint's frame in the world: at the anchor, its x axis (Bullet's twist
// axis) along the line from the anchor to the body's origin.
btTransform JointFrame(const Vector3& anchorAt, const Vector3& bodyAt) {
  const Vector3 along = bodyAt - anchorAt;
  const float length = glm::length(along);
  const Vector3 axis = length > 1e-4f ? along / length : Vector3(0, -1, 0);
  const Quaternion turn(Vector3(1, 0, 0), axis);
  return ToBt(anchorAt, turn);
}
}  // namespace

std::unique_ptr<btTypedConstraint> BuildConstraint(Joint& joint, btRigidBody& a, btRigidBody* b) {
  const Vector3 anchorAt = joint.WorldAnchor();
  const Rigidbody* other = joint.connectedBody.get();
  if (joint.autoConfigureConnectedAnchor)
    joint.connectedAnchor = other ? other->transform()->InverseTransformPoint(anchorAt) : anchorAt;
  const Vector3 heldAt = joint.ConnectedWorldAnchor();
  const btTransform inA =
      a.getWorldTransform().inverse() * JointFrame(anchorAt, ToGlm(a.getWorldTransform().getOrigin()));
  const btTransform held = JointFrame(heldAt, ToGlm(a.getWorldTransform().getOrigin()));
  if (joint.swingLimit <= 0 && joint.twistLimit <= 0) {
    auto ball = b ? std::make_unique<btPoint2PointConstraint>(a, *b, inA.getOrigin(),
                                                              (b->getWorldTransform().inverse() * held).getOrigin())
                  : std::make_unique<btPoint2PointConstraint>(a, inA.getOrigin());
    ball->setParam(BT_CONSTRAINT_ERP, kJointStiffness);
    return ball;
  }
  btRigidBody& to = b ? *b : btTypedConstraint::getFixedBody();
  auto cone = std::make_unique<btConeTwistConstraint>(a, to, inA, to.getWorldTransform().inverse() * held);
  const float swing = Limit(joint.swingLimit);
  cone->setLimit(swing, swing, Limit(joint.twistLimit), 1.0f, kJointStiffness);
  for (int axis = 0; axis < 3; ++axis) cone->setParam(BT_CONSTRAINT_ERP, kJointStiffness, axis);
  return cone;
}

}  // namespace engine::bullet
