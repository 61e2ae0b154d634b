// The world's record of one rigid body that is in the world: its Bullet body
// and compound, the colliders it carries, the settings it was built with and
// the pose last seen (to notice what code moved).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldPose.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/ObjectTag.h"

namespace engine::bullet {

struct BodyRecord {
  Ref<Rigidbody> ref;
  const Rigidbody* key = nullptr;  // identity only; read through ref
  uint64_t serial = 0;
  size_t slot = 0;  // index in the scene's list

  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  ObjectTag tag;
  std::vector<ColliderRecord*> solids;  // in the compound's child order
  std::vector<ColliderRecord*> triggers;
  bool inWorld = false;
  bool compoundDirty = true;  // a solid came, went or changed shape
  bool massDirty = true;      // mass, constraints or a solid's pose changed
  bool refilter = false;      // kinematic flag changed: pairs must be filtered anew

  // As applied to Bullet.
  bool kinematic = false;
  float mass = 1;
  uint32_t constraints = 0;

  WorldPose pose;  // of the object, as last read or written
  // Goes into the relative velocity of this step's collisions: a dynamic
  // body's velocity before contacts were solved, a kinematic body's move.
  Vector3 contactVelocity{0, 0, 0};

  BodyKind Kind() const { return kinematic ? BodyKind::Kinematic : BodyKind::Dynamic; }
};

}  // namespace engine::bullet
