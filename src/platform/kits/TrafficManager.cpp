/*
 * Keeps a population of spawned copies near the player and tracks them in members_. Each update
 * asks for distant copies to be destroyed, forgets the ones that are gone, then tops each kind up
 * by at most one. Spawn picks a template and a free route point, places the copy, and SetOff gives
 * it the component that drives it. The public counts decide whether to spawn, while members_
 * serves removal, spacing and the per-frame list of road users that drivers read.
 */
#include "platform/kits/TrafficManager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/KeepDistance.h"
#include "platform/kits/KinematicMotion.h"
#include "platform/kits/PathMover.h"
#include "platform/kits/Vehicle.h"
#include "platform/physics/Collider.h"

namespace engine {

Ref<TrafficManager> TrafficManager::Instance;

namespace {
constexpr TrafficKind kKinds[] = {TrafficKind::Car, TrafficKind::Pedestrian, TrafficKind::Chase};

bool Usable(const Ref<GameObject>& candidate) {
  return candidate && !candidate->IsDestroyed() && candidate->activeSelf();
}

// Half the footprint of a car's box; a car without one counts as a small car.
Vector2 HalfFootprint(GameObject& object) {
  const auto* box = object.GetComponent<BoxCollider>();
  if (!box) return Vector2(2.0f, 0.9f);
  const Vector3 scale = object.transform()->localScale();
  // The result's x is half the length, taken from the box's z, and its y half the width: a box 4
  // long and 2 wide at scale 1 gives (2, 1). Spawn stores them in that order. The absolute value
  // keeps a mirrored object's size positive.
  return Vector2(box->size.z * std::abs(scale.z), box->size.x * std::abs(scale.x)) * 0.5f;
}

Vector3 FlatForward(const Transform& transform) {
  const Vector3 ahead = transform.forward();
  const Vector3 flat(ahead.x, 0, ahead.z);
  const float length = glm::length(flat);
  // Something pointing almost straight up or down has no usable flat direction, so world forward
  // stands in rather than dividing by nearly zero.
  return length > 1e-4f ? flat / length : Vector3(0, 0, 1);
}
}  // namespace

void TrafficManager::OffAi() { OffAi(freeRideQuery && freeRideQuery()); }

// Only the templates are switched off, which stops PickTemplate from choosing them; chase vehicles
// already on the road carry on.
void TrafficManager::OffAi(bool freeRide) {
  if (freeRide) return;
  for (const auto& chase : chaseVehicleTemplates)
    if (chase) chase->SetActive(false);
}

void TrafficManager::Awake() {
  Instance = this;
  // The seed is read just here, so changing it afterwards does not restart the sequence.
  random_.seed(static_cast<std::mt19937::result_type>(seed));
}

void TrafficManager::OnDestroy() {
  // A newer manager may have taken over Instance; it must not be cleared by the old one going
  // away.
  if (Instance.get() == this) Instance = nullptr;
}

void TrafficManager::Update() {
  if (!player) return;
  RemoveFar();
  ForgetGone();
  // Topping up comes last so that slots released by ForgetGone can be refilled in the same frame.
  TopUp();
}

int& TrafficManager::CountOf(TrafficKind kind) {
  switch (kind) {
    case TrafficKind::Car: return vehicleCount;
    case TrafficKind::Pedestrian: return pedestrianCount;
    case TrafficKind::Chase: break;
  }
  return chaseVehicleCount;
}

int TrafficManager::MaxOf(TrafficKind kind) const {
  switch (kind) {
    case TrafficKind::Car: return maxVehicles;
    case TrafficKind::Pedestrian: return maxPedestrians;
    case TrafficKind::Chase: break;
  }
  return maxChaseVehicles;
}

const std::vector<Ref<GameObject>>& TrafficManager::TemplatesOf(TrafficKind kind) const {
  switch (kind) {
    case TrafficKind::Car: return carTemplates;
    case TrafficKind::Pedestrian: return pedestrianTemplates;
    case TrafficKind::Chase: break;
  }
  return chaseVehicleTemplates;
}

const std::vector<Ref<Transform>>& TrafficManager::RoutesOf(TrafficKind kind) const {
  // Chase vehicles are also spawned on the roads, as are pedestrians when there are no sidewalks.
  return kind == TrafficKind::Pedestrian && !sidewalks.empty() ? sidewalks : roads;
}

std::vector<GameObject*> TrafficManager::Spawned() const {
  std::vector<GameObject*> alive;
  for (const auto& member : members_)
    if (member.object && !member.object->IsDestroyed()) alive.push_back(member.object.get());
  return alive;
}

const RoadNetwork& TrafficManager::ChaseRoads() {
  // A network that already has nodes is kept, so later changes to roads do not reach it. If the
  // roads yield no nodes, the build is tried again on the next call.
  if (roadNetwork.empty()) roadNetwork = RoadNetwork::FromRoutes(roads, junctionJoinDistance);
  return roadNetwork;
}

const std::vector<RoadUser>& TrafficManager::RoadUsers() {
  // The frame marker starts at the largest possible value so that the first call refreshes. Later
  // calls in the same frame get the same list, so a car spawned in between shows up only in the
  // next frame's list.
  if (roadUsersFrame_ != Time::frameCount()) RefreshRoadUsers();
  return roadUsers_;
}

void TrafficManager::RefreshRoadUsers() {
  roadUsersFrame_ = Time::frameCount();
  roadUsers_.clear();
  if (player && !player->IsDestroyed())
    roadUsers_.push_back(RoadUser{player->gameObject(), player->position(), FlatForward(*player), playerHalfLength,
                                  playerHalfWidth, true});
  for (const auto& member : members_) {
    // An inactive vehicle is left out of this list but stays a member, so it can return in a later
    // frame.
    const GameObject* object = member.object.get();
    if (member.kind == TrafficKind::Pedestrian || !object || object->IsDestroyed() || !object->activeInHierarchy())
      continue;
    const Transform& pose = *object->transform();
    roadUsers_.push_back(
        RoadUser{object, pose.position(), FlatForward(pose), member.halfLength, member.halfWidth, false});
  }
}

void TrafficManager::RemoveFar() {
  if (despawnDistance <= 0) return;
  const Vector3 centre = player->position();
  for (const auto& member : members_) {
    GameObject* object = member.object.get();
    // Height counts here, unlike in the road network. The member itself is left in place for
    // ForgetGone, as erasing it would disturb this loop.
    if (object && !object->IsDestroyed() && glm::length(object->transform()->position() - centre) > despawnDistance)
      Destroy(object);
  }
}

void TrafficManager::ForgetGone() {
  std::erase_if(members_, [this](const Member& member) {
    const bool gone = !member.object || member.object->IsDestroyed();
    // Exactly one side may decrement: if the object and the manager both did, one loss would open
    // two slots.
    if (gone && !objectsKeepCounts) --CountOf(member.kind);
    return gone;
  });
}

void TrafficManager::TopUp() {
  for (TrafficKind kind : kKinds) {
    // A reference to the public field, so the clamp below is written back and not just used for
    // this test.
    int& count = CountOf(kind);
    count = std::max(count, 0);  // a stray decrement must not buy extra traffic
    // One copy per kind and frame spreads the work: filling 16 empty car slots takes at least 16
    // frames.
    if (count < MaxOf(kind)) Spawn(kind);
  }
}

// Does not check the maximum, which is TopUp's job, so a direct call can exceed it. Each failure
// returns before a copy is made, leaving the count unchanged.
GameObject* TrafficManager::Spawn(TrafficKind kind) {
  if (!player) return nullptr;
  GameObject* original = PickTemplate(kind);
  if (!original) return nullptr;
  const auto start = PickSpawnPoint(kind);
  if (!start) return nullptr;
  const int points = start->route->childCount();
  const Vector3 position = start->route->GetChild(start->index)->position();
  // The remainder wraps the last point to the first because routes are closed: on a route of 5
  // points, index 4 faces point 0.
  const Vector3 next = start->route->GetChild((start->index + 1) % points)->position();
  const Quaternion facing = FacingRotation(next - position, original->transform()->rotation());
  GameObject* copy = Instantiate(original, position, facing);
  SetOff(copy, kind, *start);
  // Measured once per copy, so a later change of its scale or collider does not reach RoadUsers.
  const Vector2 half = HalfFootprint(*copy);
  members_.push_back(Member{copy, kind, half.x, half.y});
  // Counted here whatever objectsKeepCounts says; that flag governs only who decrements.
  ++CountOf(kind);
  return copy;
}

GameObject* TrafficManager::PickTemplate(TrafficKind kind) {
  std::vector<GameObject*> usable;
  for (const auto& candidate : TemplatesOf(kind))
    if (Usable(candidate)) usable.push_back(candidate.get());
  // Must come before the distribution, since size() - 1 on an empty list would wrap to a huge
  // index.
  if (usable.empty()) return nullptr;
  std::uniform_int_distribution<size_t> pick(0, usable.size() - 1);
  return usable[pick(random_)];
}

std::optional<TrafficManager::SpawnPoint> TrafficManager::PickSpawnPoint(TrafficKind kind) {
  const Vector3 centre = player->position();
  std::vector<SpawnPoint> candidates;
  for (const auto& road : RoutesOf(kind)) {
    Transform* route = road.get();
    if (!route || route->IsDestroyed() || route->childCount() < 2) continue;
    // Each free point is one candidate, so a route with more points in range is chosen more often.
    for (int i = 0; i < route->childCount(); ++i) {
      const Vector3 point = route->GetChild(i)->position();
      const float distance = glm::length(point - centre);
      if (distance >= minSpawnDistance && distance <= spawnRadius && !IsCrowded(point))
        candidates.push_back(SpawnPoint{route, i});
    }
  }
  if (candidates.empty()) return std::nullopt;
  std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
  return candidates[pick(random_)];
}

bool TrafficManager::IsCrowded(const Vector3& point) const {
  if (spawnSpacing <= 0) return false;
  // Members of every kind take up room, so a pedestrian can keep a car from spawning at a point.
  return std::any_of(members_.begin(), members_.end(), [&](const Member& member) {
    const GameObject* object = member.object.get();
    return object && !object->IsDestroyed() && glm::length(object->transform()->position() - point) < spawnSpacing;
  });
}

void TrafficManager::SetOff(GameObject* copy, TrafficKind kind, const SpawnPoint& start) {
  auto* mover = copy->GetComponent<PathMover>();
  auto* vehicle = copy->GetComponent<Vehicle>();
  if (kind == TrafficKind::Chase) {
    // Vehicle drives a chase copy, so a path mover copied from the template must not steer it as
    // well.
    if (mover) mover->SetEnabled(false);
    if (!vehicle) vehicle = copy->AddComponent<Vehicle>();
    vehicle->vehicleStatus = VehicleStatus::ChasePlayer;
    return;
  }
  if (!mover) {
    mover = copy->AddComponent<PathMover>();
    // Only an added mover gets the manager's speed; one that came with the template keeps its own.
    mover->speed = kind == TrafficKind::Car ? carSpeed : pedestrianSpeed;
  }
  // The copy already stands on the start point, so it heads for the one after it, the same point
  // Spawn turned it to face.
  mover->SetPath(start.route, (start.index + 1) % start.route->childCount());
  mover->loop = true;
  if (kind != TrafficKind::Car) return;
  if (vehicle) vehicle->vehicleStatus = VehicleStatus::AI;
  if (carsKeepDistance && !copy->GetComponent<KeepDistance>()) copy->AddComponent<KeepDistance>();
}

}  // namespace engine
