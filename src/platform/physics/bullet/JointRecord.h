// The world's record of one joint that is in the world: the Bullet
// constraint and the two body records it ties (b is none for a joint held
// to the world).
#pragma once

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/physics/Joint.h"
#include "platform/physics/bullet/BulletMath.h"

namespace engine::bullet {

struct BodyRecord;

struct JointRecord {
  Ref<Joint> ref;
  const Joint* key = nullptr;  // identity only; read through ref
  size_t slot = 0;             // index in the scene's list
  BodyRecord* a = nullptr;
  BodyRecord* b = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
};

// A constraint tying a's anchor (and b's matching point) as the joint says,
// in the pose both bodies have now. Fills the joint's connected anchor when
// it configures itself.
std::unique_ptr<btTypedConstraint> BuildConstraint(Joint& joint, btRigidBody& a, btRigidBody* b);

}  // namespace engine::bullet
