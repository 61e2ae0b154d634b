#include "platform/physics/bullet/BulletWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet/BodyRecord.h"
#include "platform/physics/bullet/ColliderRecord.h"
#include "platform/physics/bullet/RayShapes.h"

namespace engine::bullet {

namespace {
constexpr float kRayPadding = 1.0f;  // metres around the world's bounds
// A moving object's broadphase bounds reach this share of its half size
// ahead of it, so traffic is re-sorted into the broadphase tree (and tested
// against every resting object there) every few steps instead of every step.
constexpr float kBoundsLookahead = 1.0f;
// Bullet's default pools hold 4,096 contact manifolds and pair algorithms,
// written through once at start-up: 4.4 MiB resident for a town whose
// touching pairs number a handful (2 in bench_gameplay's ride). Past a
// pool's size Bullet takes more from the heap, so this is no limit.
constexpr int kPooledManifolds = 256, kPooledAlgorithms = 256;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledManifolds;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledAlgorithms;
  return info;
}

const ObjectTag* TagOf(const btCollisionObject* object) {
  return object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
}

// Children of compounds carry their collider record, so two bodies whose
// shapes mix layers only touch where the children's layers collide.
bool ChildShapesMayTouch(const btCollisionShape* first, const btCollisionShape* second) {
  const auto* a = static_cast<const ColliderRecord*>(first->getUserPointer());
  const auto* b = static_cast<const ColliderRecord*>(second->getUserPointer());
  if (!a || !b || !a->layers) return true;
  return a->layers->AnyCollide(LayerMatrix::BitOf(a->spec.layer), LayerMatrix::BitOf(b->spec.layer));
}

// Collects what the broadphase finds along the ray and passes the filter;
// the shapes themselves are tested afterwards (RayShapes), not by Bullet.
class RayCandidates : public btCollisionWorld::RayResultCallback {
 public:
  RayCandidates(uint32_t mask, bool hitTriggers, std::vector<const btCollisionObject*>& found)
      : mask_(mask), hitTriggers_(hitTriggers), found_(found) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const ObjectTag* tag = TagOf(object);
    if (tag && (hitTriggers_ || !tag->trigger) && (tag->layers & mask_) != 0) found_.push_back(object);
    return false;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return m_closestHitFraction; }

 private:
  uint32_t mask_;
  bool hitTriggers_;
  std::vector<const btCollisionObject*>& found_;
};

// Solid objects in the mask whose bounds overlap a box.
class BoxCandidates : public btBroadphaseAabbCallback {
 public:
  BoxCandidates(uint32_t mask, std::vector<const btCollisionObject*>& found) : mask_(mask), found_(found) {}
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const ObjectTag* tag = TagOf(object);
    if (tag && !tag->trigger && (tag->layers & mask_) != 0) found_.push_back(object);
    return true;
  }

 private:
  uint32_t mask_;
  std::vector<const btCollisionObject*>& found_;
};

// The nearest hit so far over the candidates' shapes.
struct NearestHit {
  const ObjectTag* tag = nullptr;
  int child = -1;
  ShapeHit hit;

  void Try(const btCollisionShape& shape, const btTransform& pose, const ObjectTag& owner, int index,
           const Vector3& from, const Vector3& direction, float reach) {
    ShapeHit candidate;
    if (!RayHitsShape(shape, pose, from, direction, tag ? std::min(reach, hit.distance) : reach, candidate)) return;
    if (tag && candidate.distance >= hit.distance) return;
    tag = &owner;
    child = owner.collider ? -1 : index;
    hit = candidate;
  }
};

}  // namespace

struct BulletWorld::Filter : btOverlapFilterCallback {
  explicit Filter(const LayerMatrix& matrix) : layers(matrix) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const ObjectTag* a = TagOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const ObjectTag* b = TagOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!a || !b || !layers.AnyCollide(a->layers, b->layers)) return false;
    return ClassifyPair(SideOf(*a), SideOf(*b)) != PairKind::None;
  }
  const LayerMatrix& layers;
};

BulletWorld::BulletWorld(const LayerMatrix& layers)
    : config_(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())),
      filter_(std::make_unique<Filter>(layers)) {
  // Gravity and damping are applied by the scene with the game's formulas.
  world_->setGravity(btVector3(0, 0, 0));
  // Resting objects keep their bounds until they are moved (Moved).
  world_->setForceUpdateAllAabbs(false);
  broadphase_->m_prediction = kBoundsLookahead;
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  gCompoundChildShapePairCallback = &ChildShapesMayTouch;
  gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
}

BulletWorld::~BulletWorld() {
  // Objects belong to the scene, which removes them first.
  world_.reset();
}

void BulletWorld::AddObject(btCollisionObject& object, bool followsBody) {
  world_->addCollisionObject(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  // A sleeping object is only tested against awake ones, which every body is.
  object.forceActivationState(followsBody ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void BulletWorld::RemoveObject(btCollisionObject& object) { world_->removeCollisionObject(&object); }

void BulletWorld::Moved(btCollisionObject& object) { world_->updateSingleAabb(&object); }

void BulletWorld::AddBody(btRigidBody& body) {
  world_->addRigidBody(&body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  // Bodies never sleep: game code changes velocities and forces at will.
  body.forceActivationState(DISABLE_DEACTIVATION);
}

void BulletWorld::RemoveBody(btRigidBody& body) { world_->removeRigidBody(&body); }

void BulletWorld::AddConstraint(btTypedConstraint& constraint) { world_->addConstraint(&constraint, true); }

void BulletWorld::RemoveConstraint(btTypedConstraint& constraint) { world_->removeConstraint(&constraint); }

void BulletWorld::Step(float dt) {
  // maxSubSteps 0: one step of exactly dt, no interpolation.
  world_->stepSimulation(dt, 0);
}

// One contact per manifold and pair of compound children, its deepest point:
// the tracker needs to know that a pair touches, and where most.
void BulletWorld::CollectContacts(std::vector<RawContact>& out) const {
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
    const ObjectTag* a = TagOf(manifold->getBody0());
    const ObjectTag* b = TagOf(manifold->getBody1());
    if (!a || !b) continue;
    const size_t first = out.size();
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      auto same = std::find_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), [&](const RawContact& c) {
        return c.indexA == point.m_index0 && c.indexB == point.m_index1;
      });
      if (same != out.end() && same->distance <= point.getDistance()) continue;
      const RawContact contact{a,
                               point.m_index0,
                               b,
                               point.m_index1,
                               point.getDistance(),
                               ToGlm(point.getPositionWorldOnB()),
                               ToGlm(point.m_normalWorldOnB)};
      if (same != out.end())
        *same = contact;
      else
        out.push_back(contact);
    }
  }
}

bool BulletWorld::ClipToWorld(const Vector3& origin, const Vector3& direction, float& enter, float& exit) const {
  btVector3 low, high;
  broadphase_->getBroadphaseAabb(low, high);
  const Vector3 lo = ToGlm(low) - Vector3(kRayPadding), hi = ToGlm(high) + Vector3(kRayPadding);
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(direction[axis]) < 1e-12f) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - origin[axis]) / direction[axis];
    float t1 = (hi[axis] - origin[axis]) / direction[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
  }
  return enter <= exit;
}

void BulletWorld::GatherInBox(const Vector3& low, const Vector3& high, uint32_t layerMask) const {
  rayCandidates_.clear();
  BoxCandidates candidates(layerMask, rayCandidates_);
  broadphase_->aabbTest(ToBt(low), ToBt(high), candidates);
}

bool BulletWorld::SphereCast(const Vector3& origin, float radius, const Vector3& unitDirection, float maxDistance,
                             uint32_t layerMask, Skip skip, const void* context, RawRayHit& hit) const {
  float enter = 0, exit = maxDistance;
  if (!ClipToWorld(origin, unitDirection, enter, exit)) return false;
  const Vector3 end = origin + unitDirection * exit;
  GatherInBox(glm::min(origin, end) - Vector3(radius), glm::max(origin, end) + Vector3(radius), layerMask);
  const ObjectTag* nearestTag = nullptr;
  int nearestChild = -1;
  ShapeHit nearest;
  auto tryShape = [&](const btCollisionShape& shape, const btTransform& pose, const ObjectTag& tag, int child) {
    const ColliderRecord* record = ColliderAt(tag, child);
    if (!record || record->spec.trigger || !(LayerMatrix::BitOf(record->spec.layer) & layerMask)) return;
    if (skip && skip(*record, context)) return;
    ShapeHit candidate;
    const float reach = nearestTag ? nearest.distance : exit;
    if (!SphereHitsShape(shape, pose, origin, unitDirection, radius, reach, candidate)) return;
    if (nearestTag && candidate.distance >= nearest.distance) return;
    nearestTag = &tag;
    nearestChild = tag.collider ? -1 : child;
    nearest = candidate;
  };
  for (const btCollisionObject* object : rayCandidates_) {
    const ObjectTag& tag = *TagOf(object);
    const btCollisionShape& shape = *object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    if (!shape.isCompound()) {
      tryShape(shape, pose, tag, -1);
      continue;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
      tryShape(*compound.getChildShape(i), pose * compound.getChildTransform(i), tag, i);
  }
  if (!nearestTag) return false;
  hit.tag = nearestTag;
  hit.childIndex = nearestChild;
  hit.distance = nearest.distance;
  hit.point = origin + unitDirection * hit.distance;
  hit.normal = nearest.normal;
  return true;
}

// The ray is clipped to the world's bounds first, so a ray of "infinite"
// length stays a finite segment for the broadphase.
bool BulletWorld::Raycast(const Vector3& origin, const Vector3& unitDirection, float maxDistance, uint32_t layerMask,
                          bool hitTriggers, RawRayHit& hit) const {
  float enter = 0, exit = maxDistance;
  if (!ClipToWorld(origin, unitDirection, enter, exit)) return false;
  const Vector3 from = origin + unitDirection * enter, to = origin + unitDirection * exit;
  rayCandidates_.clear();
  RayCandidates candidates(layerMask, hitTriggers, rayCandidates_);
  world_->rayTest(ToBt(from), ToBt(to), candidates);
  NearestHit nearest;
  const float reach = exit - enter;
  for (const btCollisionObject* object : rayCandidates_) {
    const ObjectTag& tag = *TagOf(object);
    const btCollisionShape& shape = *object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    const int children = shape.isCompound() ? static_cast<const btCompoundShape&>(shape).getNumChildShapes() : 1;
    for (int i = 0; i < children; ++i) {
      // Compound children count on the layer of their own collider.
      const ColliderRecord* record = ColliderAt(tag, shape.isCompound() ? i : -1);
      if (!record || !(LayerMatrix::BitOf(record->spec.layer) & layerMask)) continue;
      if (!shape.isCompound()) {
        nearest.Try(shape, pose, tag, -1, from, unitDirection, reach);
        continue;
      }
      const auto& compound = static_cast<const btCompoundShape&>(shape);
      nearest.Try(*compound.getChildShape(i), pose * compound.getChildTransform(i), tag, i, from, unitDirection, reach);
    }
  }
  if (!nearest.tag) return false;
  hit.tag = nearest.tag;
  hit.childIndex = nearest.child;
  hit.distance = enter + nearest.hit.distance;
  hit.point = origin + unitDirection * hit.distance;
  hit.normal = nearest.hit.normal;
  return true;
}

}  // namespace engine::bullet
