// The Bullet side of the physics world: the dynamics world with its pair
// filter (pair rules and layers), stepping, the contacts of the last step
// and raycasts. It knows objects only by their tags; PhysicsScene decides
// what is in it.
#pragma once

#include <memory>
#include <vector>

#include "platform/physics/LayerMatrix.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/ObjectTag.h"

namespace engine::bullet {

// One contact point of the last step between two tagged objects; an index is
// the compound child on that side (-1 for a plain object).
struct RawContact {
  const ObjectTag* a = nullptr;
  int indexA = -1;
  const ObjectTag* b = nullptr;
  int indexB = -1;
  float distance = 0;
  Vector3 pointOnB{0, 0, 0};
  Vector3 normalOnB{0, 1, 0};  // from b towards a
};

struct RawRayHit {
  const ObjectTag* tag = nullptr;
  int childIndex = -1;
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 1, 0};
  float distance = 0;
};

class BulletWorld {
 public:
  explicit BulletWorld(const LayerMatrix& layers);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  // A static solid or a trigger. One that moves with a body stays awake and
  // has its bounds refreshed every step; a resting one only through Moved.
  void AddObject(btCollisionObject& object, bool followsBody);
  void RemoveObject(btCollisionObject& object);
  void Moved(btCollisionObject& object);
  void AddBody(btRigidBody& body);
  void RemoveBody(btRigidBody& body);
  // The bodies a constraint ties never collide with each other.
  void AddConstraint(btTypedConstraint& constraint);
  void RemoveConstraint(btTypedConstraint& constraint);

  // Exactly one step of dt seconds.
  void Step(float dt);
  void CollectContacts(std::vector<RawContact>& out) const;
  // Compound children count on the layer of their own collider.
  bool Raycast(const Vector3& origin, const Vector3& unitDirection, float maxDistance, uint32_t layerMask,
               bool hitTriggers, RawRayHit& hit) const;
  // A sphere swept along the ray (RayShapes' SphereHitsShape) against solid
  // colliders in the mask; those `skip` answers true for are left out.
  using Skip = bool (*)(const ColliderRecord& record, const void* context);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& unitDirection, float maxDistance,
                  uint32_t layerMask, Skip skip, const void* context, RawRayHit& hit) const;

 private:
  struct Filter;
  void GatherInBox(const Vector3& low, const Vector3& high, uint32_t layerMask) const;
  bool ClipToWorld(const Vector3& origin, const Vector3& direction, float& enter, float& exit) const;

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<Filter> filter_;
  mutable std::vector<const btCollisionObject*> rayCandidates_;  // scratch, reused by every ray
};

}  // namespace engine::bullet
