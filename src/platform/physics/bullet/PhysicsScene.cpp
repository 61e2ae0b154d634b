/*
 * Keeps a record for each enlisted collider, body and joint and mirrors it into Bullet. Enlisting
 * only queues a reference; Sync turns the queue into records, drops those that left, and brings
 * shapes, compounds and constraints up to date by comparing stored values with the live
 * components. Step runs Sync first, then moves the bodies, steps Bullet, writes poses back and
 * reports contacts. Colliders mark their body dirty, and the body is rebuilt later in the same
 * Sync, so its order of passes matters. Raycast and SphereCast run Sync themselves when something
 * is queued or the layer matrix has changed.
 */
#include "platform/physics/bullet/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/bullet/BodyMotion.h"
#include "platform/physics/bullet/ShapeFactory.h"

namespace engine {

using bullet::BodyRecord;
using bullet::ColliderRecord;
using bullet::ToBt;

namespace {
// A solid pair counts as touching up to this gap, so a resting body does not
// flicker between touching and not; a trigger only while shapes overlap.
constexpr float kSolidTouch = 0.005f;
constexpr float kTriggerTouch = 0.0f;
// Below this many children a compound's shapes are tested one by one.
constexpr int kCompoundTreeChildren = 8;

bool InWorld(const Rigidbody& body) {
  const GameObject* object = body.gameObject();
  return !body.IsDestroyed() && object && !object->IsDestroyed() && object->activeInHierarchy();
}

bool InWorld(const Collider& collider) {
  return !collider.IsDestroyed() && collider.isActiveAndEnabled() && collider.shape().kind != ShapeKind::None;
}

// isActiveAndEnabled without the call: every collider is visited every step.
bool Enabled(const Collider& collider) {
  const GameObject* object = collider.gameObject();
  return collider.enabled() && !collider.IsDestroyed() && object && object->activeInHierarchy();
}

template <typename Record>
void EraseAt(std::vector<std::unique_ptr<Record>>& list, size_t index) {
  // The last record fills the hole, so erasing index 1 of 5 moves record 4 to slot 1. A loop that
  // erases must therefore visit the same index again instead of moving on.
  if (index + 1 != list.size()) {
    list[index] = std::move(list.back());
    list[index]->slot = index;
  }
  list.pop_back();
}
}  // namespace

PhysicsScene::PhysicsScene() : bullet_(layers_) {}

PhysicsScene::~PhysicsScene() {
  tracker_.Clear();
  // Constraints leave before the bodies they point at. Everything leaves bullet_ here, while the
  // records still own the Bullet parts.
  for (auto& record : joints_)
    if (record->constraint) bullet_.RemoveConstraint(*record->constraint);
  for (auto& record : colliders_)
    if (record->object) bullet_.RemoveObject(*record->object);
  for (auto& record : bodies_)
    if (record->inWorld) bullet_.RemoveBody(*record->body);
}

void PhysicsScene::Enlist(Collider& collider) {
  enlistedColliders_.emplace_back(&collider);
  // A destroyed collider gets no record from TakeEnlisted; it only sets the flag that lets
  // SendFarewells act before the next step.
  if (collider.IsDestroyed()) farewellDue_ = true;
}
void PhysicsScene::Enlist(Rigidbody& body) { enlistedBodies_.emplace_back(&body); }
void PhysicsScene::Enlist(Joint& joint) { enlistedJoints_.emplace_back(&joint); }

// --- one step ------------------------------------------------------------------

void PhysicsScene::Step(float dt) {
  Sync();
  // The body is dereferenced without a null check: VisitBodies, run by Sync just above, has
  // removed each record whose body is gone.
  for (auto& record : bodies_) bullet::Integrate(*record, *record->ref.get(), dt, gravity);
  bullet_.Step(dt);
  ++steps_;
  WriteBackInHierarchyOrder();
  // Cleared before the report, so a destroyed collider enlisted while the report runs sets the
  // flag again and is not lost.
  farewellDue_ = false;  // this step's Exits cover the destroyed colliders
  ReportContacts();
}

// A body below another body is written after it: its world pose is set
// through its parent's, which must already be where Bullet put it.
void PhysicsScene::WriteBackInHierarchyOrder() {
  writeOrder_.clear();
  for (auto& record : bodies_) {
    int depth = 0;
    // A body on a root object has depth 0, one on its child depth 1. Parents without a body count
    // too, which keeps the order right across gaps in the chain.
    for (const GameObject* o = record->ref.get()->gameObject()->parent(); o; o = o->parent()) ++depth;
    writeOrder_.emplace_back(depth, record.get());
  }
  std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  for (auto& [depth, record] : writeOrder_) bullet::WriteBack(*record, *record->ref.get());
  // Read back only once every body is written: a later parent moves its children.
  for (auto& [depth, record] : writeOrder_)
    if (!record->kinematic) record->pose = WorldPoseOf(*record->ref.get()->gameObject());
}

void PhysicsScene::SendFarewells() {
  if (!farewellDue_) return;
  // Cleared before the call, so a nested call returns at once and a collider destroyed meanwhile
  // can set it again.
  farewellDue_ = false;
  tracker_.Farewell();
}

void PhysicsScene::Sync() {
  // Each pass relies on the ones before it: bodies need records before colliders can attach to
  // them, placed colliders mark the compounds that RebuildBodies makes, and joints need bodies
  // that are already in the world.
  TakeEnlisted();
  VisitBodies();
  VisitColliders();
  RebuildBodies();
  VisitJoints();
  if (layers_.version() != layersVersion_) RefilterAll();
  // Retired parts can go only now: until RebuildBodies has replaced the dirty compounds, those
  // still hold raw pointers to the retired shapes.
  retiredObjects_.clear();
  retiredShapes_.clear();
}

// --- taking in new colliders and bodies ------------------------------------------

void PhysicsScene::TakeEnlisted() {
  // The list is moved out first, so anything enlisted during the loop lands in a fresh list and
  // cannot upset the iteration. An entry that is not in the world at this moment is dropped, not
  // kept for later.
  auto bodies = std::move(enlistedBodies_);
  enlistedBodies_.clear();
  for (auto& ref : bodies)
    if (Rigidbody* body = ref.get(); body && InWorld(*body)) EnsureBody(*body);
  auto colliders = std::move(enlistedColliders_);
  enlistedColliders_.clear();
  for (auto& ref : colliders)
    if (Collider* collider = ref.get(); collider && InWorld(*collider)) EnsureCollider(*collider);
  auto joints = std::move(enlistedJoints_);
  enlistedJoints_.clear();
  for (auto& ref : joints)
    if (Joint* joint = ref.get(); joint && !joint->IsDestroyed() && joint->isActiveAndEnabled()) EnsureJoint(*joint);
}

void PhysicsScene::EnsureBody(Rigidbody& body) {
  // The index is keyed by address, and a new component can get the address of a freed one. The
  // record is kept only if its ref still leads to this very body.
  if (auto it = bodyIndex_.find(&body); it != bodyIndex_.end()) {
    if (it->second->ref.get() == &body) return;
    RemoveBody(it->second->slot);  // a freed body's record, its address reused
  }
  auto record = std::make_unique<BodyRecord>();
  record->ref = &body;
  record->key = &body;
  record->serial = nextSerial_++;
  record->slot = bodies_.size();
  record->compound = std::make_unique<btCompoundShape>(false);
  // Starts with mass 0 and an empty compound. RebuildBodies applies the real settings before it
  // adds the body to the world.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, record->compound.get());
  record->body = std::make_unique<btRigidBody>(info);
  // The tag lives inside the heap-allocated record, so this pointer stays good when bodies_ grows
  // or EraseAt moves the owning pointers around.
  record->body->setUserPointer(&record->tag);
  record->body->setFlags(BT_DISABLE_WORLD_GRAVITY);  // no gyroscopic term: frozen axes have no inertia
  record->tag.body = record.get();
  record->pose = WorldPoseOf(*body.gameObject());
  const btTransform start = ToBt(record->pose.position, record->pose.rotation);
  record->body->setWorldTransform(start);
  // Set along with the world transform, or the interpolation pose would stay at the identity given
  // by the construction info.
  record->body->setInterpolationWorldTransform(start);
  record->kinematic = body.isKinematic;
  bodyIndex_[&body] = record.get();
  bodies_.push_back(std::move(record));
  // Colliders recorded earlier may have been placed as static solids or under a body higher up;
  // the mark makes RefreshCollider look up their body again.
  MarkSubtreeForAttach(*body.gameObject());
}

void PhysicsScene::EnsureCollider(Collider& collider) {
  if (auto it = colliderIndex_.find(&collider); it != colliderIndex_.end()) {
    if (it->second->ref.get() == &collider) return;
    RemoveCollider(it->second->slot);
  }
  // The record starts unplaced and has no Bullet parts; VisitColliders builds them later in this
  // Sync. A fresh serial tells it apart from an earlier collider at the same address.
  auto record = std::make_unique<ColliderRecord>();
  record->ref = &collider;
  record->key = &collider;
  record->serial = nextSerial_++;
  record->slot = colliders_.size();
  record->layers = &layers_;
  colliderIndex_[&collider] = record.get();
  colliders_.push_back(std::move(record));
}

// Colliders below a body that came or went may now belong to another body.
void PhysicsScene::MarkSubtreeForAttach(const GameObject& root) {
  std::vector<const GameObject*> stack{&root};
  while (!stack.empty()) {
    const GameObject* object = stack.back();
    stack.pop_back();
    // Walks below nested bodies as well. Marking too many costs only a lookup, since
    // RefreshCollider replaces a placed collider only when its body really differs.
    for (Collider* collider : object->GetComponents<Collider>())
      if (auto it = colliderIndex_.find(collider); it != colliderIndex_.end() && it->second->ref.get() == collider)
        it->second->needsAttach = true;
    for (const GameObject* child : object->children()) stack.push_back(child);
  }
}

// Gives nullptr for a body that has no record yet as well as for a record left by a freed body at
// the same address. A collider whose body is not recorded is thus placed as static until
// EnsureBody marks it.
BodyRecord* PhysicsScene::RecordOf(const Rigidbody* body) const {
  if (!body) return nullptr;
  auto it = bodyIndex_.find(body);
  return it != bodyIndex_.end() && it->second->ref.get() == body ? it->second : nullptr;
}

// --- bodies ------------------------------------------------------------------------

void PhysicsScene::VisitBodies() {
  for (size_t i = 0; i < bodies_.size();) {
    BodyRecord& record = *bodies_[i];
    Rigidbody* body = record.ref.get();
    if (!body || !InWorld(*body)) {
      // i stays put, because EraseAt has moved the last record into this place.
      RemoveBody(i);
      continue;
    }
    // A kinematic switch has the body taken out and added again, so that its pairs are filtered
    // afresh. A new mass or new constraints only need the settings applied again.
    if (body->isKinematic != record.kinematic) record.refilter = true;
    if (body->mass != record.mass || body->constraints != record.constraints) record.massDirty = true;
    bullet::FollowCode(record, *body);
    ++i;
  }
}

void PhysicsScene::RemoveBody(size_t index) {
  BodyRecord& record = *bodies_[index];
  RemoveJointsOf(record);
  for (auto* members : {&record.solids, &record.triggers}) {
    // Works on a copy because Unplace erases the member from the very list being walked. The
    // member's body is cleared after Unplace, which needs it to find that list, and needsAttach
    // then sends the collider to a new body or to the static ones.
    const auto copy = *members;
    for (ColliderRecord* member : copy) {
      Unplace(*member);
      member->body = nullptr;
      member->needsAttach = true;
    }
  }
  if (record.inWorld) bullet_.RemoveBody(*record.body);
  // The entry goes only if it still leads to this record; an address taken over by another record
  // keeps its own.
  if (auto it = bodyIndex_.find(record.key); it != bodyIndex_.end() && it->second == &record) bodyIndex_.erase(it);
  EraseAt(bodies_, index);
}

void PhysicsScene::RebuildBodies() {
  for (auto& owned : bodies_) {
    BodyRecord& record = *owned;
    // Any of the three reasons calls for a fresh AddBody. The body leaves the world before its
    // compound is swapped, so no pair formed with the old shape lives on.
    const bool readd = !record.inWorld || record.compoundDirty || record.refilter;
    if (readd && record.inWorld) {
      bullet_.RemoveBody(*record.body);
      record.inWorld = false;
    }
    if (record.compoundDirty) RebuildCompound(record);
    // Runs after the compound is rebuilt, so the settings are applied to the body with its current
    // shape.
    if (readd || record.massDirty) bullet::ApplySettings(record, *record.ref.get());
    if (!record.inWorld) {
      bullet_.AddBody(*record.body);
      record.inWorld = true;
    }
    record.compoundDirty = record.massDirty = record.refilter = false;
  }
}

void PhysicsScene::RebuildCompound(BodyRecord& record) {
  // 8 solids are tested one by one; the ninth brings in the tree.
  const bool tree = static_cast<int>(record.solids.size()) > kCompoundTreeChildren;
  auto compound = std::make_unique<btCompoundShape>(tree, static_cast<int>(record.solids.size()));
  uint32_t layers = 0;
  // Children go in exactly in the order of solids. ColliderAt and MovePlaced use a child index as
  // an index into that list, so the two must not drift apart while the compound is clean.
  for (ColliderRecord* member : record.solids) {
    compound->addChildShape(member->ChildTransform(), member->shape.get());
    layers |= LayerMatrix::BitOf(member->spec.layer);
  }
  // The body is pointed at the new compound before the assignment below frees the old one. Child
  // shapes stay owned by their collider records.
  record.body->setCollisionShape(compound.get());
  record.compound = std::move(compound);
  record.tag.layers = layers;
}

// --- joints ------------------------------------------------------------------------

void PhysicsScene::EnsureJoint(Joint& joint) {
  if (auto it = jointIndex_.find(&joint); it != jointIndex_.end()) {
    if (it->second->ref.get() == &joint) return;
    RemoveJoint(it->second->slot);
  }
  auto record = std::make_unique<JointRecord>();
  record->ref = &joint;
  record->key = &joint;
  record->slot = joints_.size();
  jointIndex_[&joint] = record.get();
  joints_.push_back(std::move(record));
}

// Joined once both bodies are in the world; joined afresh when either changes.
void PhysicsScene::VisitJoints() {
  for (size_t i = 0; i < joints_.size();) {
    JointRecord& record = *joints_[i];
    Joint* joint = record.ref.get();
    if (!joint || joint->IsDestroyed() || !joint->isActiveAndEnabled()) {
      RemoveJoint(i);
      continue;
    }
    // A changed body on either side makes the constraint useless, so it is dropped here and built
    // again just below in the same visit if both sides are ready.
    if (record.constraint && !JointFits(record, *joint)) {
      bullet_.RemoveConstraint(*record.constraint);
      record.constraint.reset();
    }
    if (!record.constraint) {
      // Looked up anew whenever there is no constraint, so pointers left over from a removed body
      // are overwritten before they are used. A joint that is not ready keeps its record and tries
      // again at the next Sync.
      record.a = RecordOf(joint->gameObject()->GetComponent<Rigidbody>());
      record.b = RecordOf(joint->connectedBody.get());
      // A joint without a connected body needs only its own side and is held to the world. One
      // whose connected body has no record yet waits, rather than being tied to the world by
      // mistake.
      const bool ready = record.a && record.a->inWorld && (!joint->connectedBody || (record.b && record.b->inWorld));
      // With both ends on the same body there is nothing to tie, so no constraint is made.
      if (ready && record.a != record.b) {
        record.constraint = bullet::BuildConstraint(*joint, *record.a->body, record.b ? record.b->body.get() : nullptr);
        bullet_.AddConstraint(*record.constraint);
      }
    }
    ++i;
  }
}

// The last test catches a connected body that has no record: both lookups then give nullptr and
// compare equal, although the constraint holds the joint to the world.
bool PhysicsScene::JointFits(const JointRecord& record, Joint& joint) const {
  return record.a == RecordOf(joint.gameObject()->GetComponent<Rigidbody>()) &&
         record.b == RecordOf(joint.connectedBody.get()) &&
         (record.b != nullptr) == (joint.connectedBody.get() != nullptr);
}

void PhysicsScene::RemoveJoint(size_t index) {
  JointRecord& record = *joints_[index];
  if (record.constraint) bullet_.RemoveConstraint(*record.constraint);
  if (auto it = jointIndex_.find(record.key); it != jointIndex_.end() && it->second == &record) jointIndex_.erase(it);
  EraseAt(joints_, index);
}

// A body leaving the world takes its constraints out first: they point at it.
void PhysicsScene::RemoveJointsOf(const BodyRecord& body) {
  // The joint records stay in the list without a constraint, so VisitJoints can join them again.
  // The constraint test comes first because a and b mean nothing without one.
  for (auto& record : joints_)
    if (record->constraint && (record->a == &body || record->b == &body)) {
      bullet_.RemoveConstraint(*record->constraint);
      record->constraint.reset();
    }
}

// --- colliders ---------------------------------------------------------------------

void PhysicsScene::VisitColliders() {
  for (size_t i = 0; i < colliders_.size();) {
    ColliderRecord& record = *colliders_[i];
    Collider* collider = record.ref.get();
    const bool alive = collider && Enabled(*collider);
    // A dead or disabled collider gets the default shape, whose kind must be None: the one test
    // below then covers both cases and guards the dereference of collider after it.
    const ColliderShape shape = alive ? collider->shape() : ColliderShape{};
    if (shape.kind == ShapeKind::None) {
      RemoveCollider(i);
      continue;
    }
    RefreshCollider(record, *collider, shape);
    ++i;
  }
}

// A solid on its body's own object sits at the body's origin whatever the
// body does; only its settings and the body's scale can move it.
bool PhysicsScene::RidesOwnBody(const ColliderRecord& record, const Collider& collider) {
  // A trigger never counts, as it is an object of its own and has to follow the body through the
  // world.
  if (!record.InCompound()) return false;
  const Rigidbody* body = record.body->ref.get();
  return body && body->gameObject() == collider.gameObject();
}

// A collider whose transform chain and settings have not changed since the
// last step is where it was: most of a city never moves.
bool PhysicsScene::Unchanged(const ColliderRecord& record, const Collider& collider, const ColliderShape& shape) const {
  if (!record.placed || record.needsAttach || record.poseStamp == 0) return false;
  // Its chain changes whenever the body moves, so comparing versions would refresh it for nothing.
  // Only the body's scale matters here, besides the settings compared below.
  if (RidesOwnBody(record, collider)) {
    if (!(record.spec.scale == record.body->pose.scale)) return false;
  } else if (collider.gameObject()->transform()->ChainVersion() > record.poseStamp) {
    return false;
  }
  const bullet::ColliderSpec& spec = record.spec;
  return spec.shape == shape && spec.center == collider.center && spec.trigger == collider.isTrigger &&
         spec.layer == collider.gameObject()->layer();
}

void PhysicsScene::RefreshCollider(ColliderRecord& record, Collider& collider, const ColliderShape& shape) {
  if (Unchanged(record, collider, shape)) return;
  record.poseStamp = Transform::Clock();
  WorldPose pose;
  uint64_t chain = 0;
  // A changed chain hash or a failed read hints at a new parent, and with it perhaps another body.
  // For a body's solid the hash is always 0, so there only a failed read does this.
  if (!ReadPose(record, collider, pose, chain) || chain != record.chainHash) record.needsAttach = true;
  if (record.needsAttach) {
    record.needsAttach = false;
    BodyRecord* body = RecordOf(collider.attachedRigidbody());
    if (body != record.body || !record.placed) {
      // Unplace must run while record.body is still the old body, since it takes the collider off
      // that body's lists. The pose is then read again because its frame depends on the new body.
      Unplace(record);
      record.body = body;
      ReadPose(record, collider, pose, chain);
    }
  }
  bullet::ColliderSpec spec{shape, collider.center, pose.scale, collider.isTrigger, collider.gameObject()->layer()};
  // The relative pose leaves out the body's scale, so it is multiplied in: a body scaled by 2 with
  // a child scaled by 3 gives a shape scaled by 6.
  if (record.body && !collider.isTrigger) spec.scale = record.body->pose.scale * pose.scale;
  // A changed shape, center, scale, trigger flag or layer needs new Bullet parts. Spec and pose
  // are stored before Place, which builds the shape and its transform from them.
  if (!record.placed || !(spec == record.spec)) {
    Unplace(record);
    record.spec = spec;
    record.pose = pose;
    record.chainHash = chain;
    Place(record);
    return;
  }
  record.chainHash = chain;
  // A solid on a child of a moving body gets this far every step, but its pose in the body's frame
  // stays equal and nothing is touched.
  if (!(pose == record.pose)) {
    record.pose = pose;
    MovePlaced(record);
  }
}

// A body's solid sits in the body's frame; everything else in the world.
bool PhysicsScene::ReadPose(ColliderRecord& record, const Collider& collider, WorldPose& pose, uint64_t& chain) const {
  const GameObject& object = *collider.gameObject();
  // Asks the collider, not InCompound, because record.spec still holds the old trigger flag until
  // RefreshCollider stores the new one.
  if (record.body && !collider.isTrigger) {
    chain = 0;
    const Rigidbody* body = record.body->ref.get();
    return body && PoseRelativeTo(object, *body->gameObject(), pose);
  }
  pose = WorldPoseOf(object, &chain);
  return true;
}

// Expects body, spec and pose to be set and the record to be unplaced. A body's solid only joins
// the list and marks the compound dirty; anything else enters the Bullet world at once.
void PhysicsScene::Place(ColliderRecord& record) {
  record.shape = bullet::BuildShape(record.spec.shape, record.spec.scale);
  record.shape->setUserPointer(&record);
  // The collider is left null for a compound child: contacts there arrive with the body's tag, and
  // the child index finds the record.
  record.tag = bullet::ObjectTag{record.InCompound() ? nullptr : &record, record.body, record.spec.trigger,
                                 LayerMatrix::BitOf(record.spec.layer)};
  record.placed = true;
  if (record.InCompound()) {
    record.body->solids.push_back(&record);
    record.body->compoundDirty = true;
    return;
  }
  record.object = std::make_unique<btCollisionObject>();
  record.object->setCollisionShape(record.shape.get());
  record.object->setUserPointer(&record.tag);
  if (record.spec.trigger)
    record.object->setCollisionFlags(record.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  record.object->setWorldTransform(record.WorldTransform());
  // Only a trigger can have a body here, since a body's solids have returned above.
  bullet_.AddObject(*record.object, record.body != nullptr);
  if (record.body) record.body->triggers.push_back(&record);
}

// Does nothing for an unplaced record, so callers need not check. It leaves record.body as it is;
// whoever changes the body does so afterwards.
void PhysicsScene::Unplace(ColliderRecord& record) {
  if (!record.placed) return;
  record.placed = false;
  if (record.object) {
    bullet_.RemoveObject(*record.object);
    retiredObjects_.push_back(std::move(record.object));
  }
  if (BodyRecord* body = record.body) {
    // Goes by the list the record is really in, not by its spec. A trigger that leaves does not
    // force the body to be rebuilt.
    if (std::erase(body->solids, &record) > 0) body->compoundDirty = true;
    std::erase(body->triggers, &record);
  }
  // A compound may still hold the shape until the body is rebuilt.
  retiredShapes_.push_back(std::move(record.shape));
}

void PhysicsScene::MovePlaced(ColliderRecord& record) {
  if (!record.InCompound()) {
    record.object->setWorldTransform(record.WorldTransform());
    // A trigger that moves with a body has its bounds refreshed in every step anyway; a resting
    // object needs to be told.
    if (!record.body) bullet_.Moved(*record.object);
    return;
  }
  BodyRecord& body = *record.body;
  // A shifted child changes how the body's solids are spread, so the settings are applied again,
  // though the body stays in the world.
  body.massDirty = true;
  if (body.compoundDirty) return;  // rebuilt with the new pose anyway
  // The position in solids is the child index, which holds only while the compound is clean; the
  // return above sees to that. The final true has the compound recompute its bounds.
  const auto at = std::find(body.solids.begin(), body.solids.end(), &record);
  body.compound->updateChildTransform(static_cast<int>(at - body.solids.begin()), record.ChildTransform(), true);
}

void PhysicsScene::RemoveCollider(size_t index) {
  ColliderRecord& record = *colliders_[index];
  Unplace(record);
  if (auto it = colliderIndex_.find(record.key); it != colliderIndex_.end() && it->second == &record)
    colliderIndex_.erase(it);
  EraseAt(colliders_, index);
}

// Bullet filters a pair once, when it first forms: after a change of the
// layer matrix every object goes in anew.
void PhysicsScene::RefilterAll() {
  layersVersion_ = layers_.version();
  for (auto& record : colliders_)
    if (record->object) {
      // Taken out and put back with the same followsBody value that Place used, so only the pairs
      // are made anew.
      bullet_.RemoveObject(*record->object);
      bullet_.AddObject(*record->object, record->body != nullptr);
    }
  for (auto& record : bodies_)
    if (record->inWorld) {
      bullet_.RemoveBody(*record->body);
      bullet_.AddBody(*record->body);
    }
}

// --- contacts and queries ----------------------------------------------------------

void PhysicsScene::ReportContacts() {
  rawContacts_.clear();
  bullet_.CollectContacts(rawContacts_);
  reports_.clear();
  for (const auto& raw : rawContacts_) {
    ColliderRecord* a = bullet::ColliderAt(*raw.a, raw.indexA);
    ColliderRecord* b = bullet::ColliderAt(*raw.b, raw.indexB);
    if (!a || !b) continue;
    // Pairs are judged again per collider, because Bullet's own filter saw a compound only as a
    // whole.
    const PairKind kind = ClassifyPair(a->Side(), b->Side());
    if (kind == PairKind::None) continue;
    // A gap of 0.003 still counts for two solids but not for a trigger, which needs a distance of
    // 0 or less.
    if (raw.distance > (kind == PairKind::Solid ? kSolidTouch : kTriggerTouch)) continue;
    // A compound's tag carries the layers of all its solids, so one child can let the pair through
    // while the child that touches is on a layer that does not collide.
    if (!layers_.AnyCollide(LayerMatrix::BitOf(a->spec.layer), LayerMatrix::BitOf(b->spec.layer))) continue;
    Collider* ca = a->ref.get();
    Collider* cb = b->ref.get();
    if (!ca || !cb) continue;
    // Anything without a body counts as standing still. The report holds a's velocity as seen from
    // b: a falling at (0, -3, 0) onto a static floor gives (0, -3, 0).
    const Vector3 va = a->body ? a->body->contactVelocity : Vector3(0, 0, 0);
    const Vector3 vb = b->body ? b->body->contactVelocity : Vector3(0, 0, 0);
    reports_.push_back(ContactReport{a->serial, b->serial, ca, cb, kind == PairKind::Solid, raw.distance,
                                     SolidContact{va - vb, raw.pointOnB, raw.normalOnB}});
  }
  // Called with an empty list too, since a pair that no longer touches shows only by being absent.
  tracker_.Step(reports_);
}

bool PhysicsScene::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                           bool hitTriggers, RaycastHit* hit) {
  const float length = glm::length(direction);
  // The negated comparisons also turn away NaN, which fails every comparison. The direction is
  // normalised below, so (0, 0, 5) and (0, 0, 1) give the same hit and distance.
  if (!(length > 1e-6f) || !(maxDistance > 0) || !std::isfinite(length)) return false;
  // Colliders enabled or disabled since the last step count already.
  if (!enlistedBodies_.empty() || !enlistedColliders_.empty() || layers_.version() != layersVersion_) Sync();
  bullet::RawRayHit raw;
  if (!bullet_.Raycast(origin, direction / length, std::min(maxDistance, Physics::kInfinity), layerMask, hitTriggers,
                       raw))
    return false;
  ColliderRecord* record = bullet::ColliderAt(*raw.tag, raw.childIndex);
  Collider* collider = record ? record->ref.get() : nullptr;
  // The record can outlive its collider until the next Sync; such a hit is answered as a miss.
  if (!collider) return false;
  if (hit) {
    *hit = RaycastHit{collider, record->body ? record->body->ref.get() : nullptr, raw.point, raw.normal, raw.distance};
  }
  return true;
}

namespace {
// A collider on `root`'s object or under it.
bool UnderRoot(const bullet::ColliderRecord& record, const void* root) {
  const Collider* collider = record.ref.get();
  if (!collider || !root) return false;
  // Climbs from the collider's own transform, so root itself matches as well as anything below it.
  // The comparison is by address only.
  for (const Transform* at = collider->transform(); at; at = at->parent())
    if (at == root) return true;
  return false;
}
}  // namespace

bool PhysicsScene::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              uint32_t layerMask, const Transform* ignore, RaycastHit* hit) {
  const float length = glm::length(direction);
  // Checks as in Raycast; a radius of 0 is allowed, while a negative or NaN one is refused.
  if (!(length > 1e-6f) || !(maxDistance > 0) || !std::isfinite(length) || !(radius >= 0)) return false;
  if (!enlistedBodies_.empty() || !enlistedColliders_.empty() || layers_.version() != layersVersion_) Sync();
  bullet::RawRayHit raw;
  if (!bullet_.SphereCast(origin, radius, direction / length, std::min(maxDistance, Physics::kInfinity), layerMask,
                          ignore ? &UnderRoot : nullptr, ignore, raw))
    return false;
  ColliderRecord* record = bullet::ColliderAt(*raw.tag, raw.childIndex);
  Collider* collider = record ? record->ref.get() : nullptr;
  if (!collider) return false;
  if (hit) {
    *hit = RaycastHit{collider, record->body ? record->body->ref.get() : nullptr, raw.point, raw.normal, raw.distance};
  }
  return true;
}

PhysicsStats PhysicsScene::stats() const {
  PhysicsStats stats;
  for (const auto& record : colliders_) {
    if (!record->placed) continue;
    // Triggers count with or without a body. A solid in a body's compound is in neither number,
    // and a kinematic body is counted in both body totals.
    if (record->spec.trigger)
      ++stats.triggers;
    else if (!record->body)
      ++stats.staticColliders;
  }
  for (const auto& record : bodies_) {
    ++stats.bodies;
    if (record->kinematic) ++stats.kinematicBodies;
  }
  stats.touchingPairs = static_cast<int>(tracker_.size());
  stats.steps = steps_;
  return stats;
}

}  // namespace engine
