// What PhysicsWorld does, on Bullet: keeps a record of every collider and
// body in the world, brings them in line with the live objects each step
// (new, changed, moved, gone), moves the bodies, writes dynamic bodies back
// to their transforms and hands the step's contacts to the tracker. Records
// refer to components only through Ref, so nothing dangles across frames.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/BodyRecord.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/bullet/ColliderRecord.h"
#include "platform/physics/bullet/JointRecord.h"

namespace engine {

class PhysicsScene {
 public:
  PhysicsScene();
  ~PhysicsScene();

  void Enlist(Collider& collider);
  void Enlist(Rigidbody& body);
  void Enlist(Joint& joint);
  void Step(float dt);
  // Exit to the partners of colliders destroyed since the last step.
  void SendFarewells();
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask, bool hitTriggers,
               RaycastHit* hit);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, uint32_t layerMask,
                  const Transform* ignore, RaycastHit* hit);

  LayerMatrix& layers() { return layers_; }
  Vector3 gravity = Vector3(0, -9.81f, 0);
  PhysicsStats stats() const;

 private:
  using ColliderRecord = bullet::ColliderRecord;
  using BodyRecord = bullet::BodyRecord;
  using JointRecord = bullet::JointRecord;

  // --- bringing the records in line with the objects -------------------------
  void Sync();
  void TakeEnlisted();
  void EnsureBody(Rigidbody& body);
  void EnsureCollider(Collider& collider);
  void MarkSubtreeForAttach(const GameObject& root);
  BodyRecord* RecordOf(const Rigidbody* body) const;

  void VisitBodies();
  void RemoveBody(size_t index);
  void RebuildBodies();
  void RebuildCompound(BodyRecord& record);

  void VisitColliders();
  void RefreshCollider(ColliderRecord& record, Collider& collider, const ColliderShape& shape);
  static bool RidesOwnBody(const ColliderRecord& record, const Collider& collider);
  bool Unchanged(const ColliderRecord& record, const Collider& collider, const ColliderShape& shape) const;
  bool ReadPose(ColliderRecord& record, const Collider& collider, WorldPose& pose, uint64_t& chain) const;
  void Place(ColliderRecord& record);
  void Unplace(ColliderRecord& record);
  void MovePlaced(ColliderRecord& record);
  void RemoveCollider(size_t index);
  void RefilterAll();

  // --- joints ------------------------------------------------------------------
  void EnsureJoint(Joint& joint);
  void VisitJoints();
  bool JointFits(const JointRecord& record, Joint& joint) const;
  void RemoveJoint(size_t index);
  void RemoveJointsOf(const BodyRecord& body);

  void WriteBackInHierarchyOrder();

  // --- contacts --------------------------------------------------------------
  void ReportContacts();

  LayerMatrix layers_;
  uint64_t layersVersion_ = 0;
  bullet::BulletWorld bullet_;
  ContactTracker tracker_;

  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::unordered_map<const Rigidbody*, BodyRecord*> bodyIndex_;
  std::unordered_map<const Collider*, ColliderRecord*> colliderIndex_;
  std::vector<Ref<Rigidbody>> enlistedBodies_;
  std::vector<Ref<Collider>> enlistedColliders_;
  std::vector<std::unique_ptr<JointRecord>> joints_;
  std::unordered_map<const Joint*, JointRecord*> jointIndex_;
  std::vector<Ref<Joint>> enlistedJoints_;
  // Shapes and objects taken out this sync, freed once no compound uses them.
  std::vector<std::unique_ptr<btCollisionShape>> retiredShapes_;
  std::vector<std::unique_ptr<btCollisionObject>> retiredObjects_;
  std::vector<std::pair<int, BodyRecord*>> writeOrder_;
  std::vector<bullet::RawContact> rawContacts_;
  std::vector<ContactReport> reports_;
  uint64_t nextSerial_ = 1;
  uint64_t steps_ = 0;
  bool farewellDue_ = false;
};

}  // namespace engine
