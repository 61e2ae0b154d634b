// The world's record of one collider that is in the world: what it was built
// from (to notice changes), where it sits and its Bullet parts. A solid
// collider of a body is a child of the body's compound shape; every other
// collider (static solids, trigger volumes) is a collision object of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WorldPose.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/ObjectTag.h"

namespace engine {
class LayerMatrix;
}

namespace engine::bullet {

// The fields of a collider that decide its Bullet shape and placement.
struct ColliderSpec {
  ColliderShape shape;
  Vector3 center{0, 0, 0};
  Vector3 scale{1, 1, 1};
  bool trigger = false;
  int layer = 0;
  bool operator==(const ColliderSpec&) const = default;
};

struct ColliderRecord {
  Ref<Collider> ref;
  const Collider* key = nullptr;  // identity only; read through ref
  uint64_t serial = 0;
  size_t slot = 0;                      // index in the scene's list
  const LayerMatrix* layers = nullptr;  // for the compound child filter

  ColliderSpec spec;
  // World pose of the object; for a body's solid, its pose in the body's frame.
  WorldPose pose;
  uint64_t chainHash = 0;
  uint64_t poseStamp = 0;  // Transform::Clock() when the pose was last read
  BodyRecord* body = nullptr;
  bool placed = false;
  bool needsAttach = true;

  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // static solids and triggers
  ObjectTag tag;

  bool InCompound() const { return body && !spec.trigger; }
  ContactSide Side() const;
  // Where the shape sits: in the world (own object) or in the body's frame.
  btTransform WorldTransform() const;
  btTransform ChildTransform() const;
};

}  // namespace engine::bullet
