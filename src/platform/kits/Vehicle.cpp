#include "platform/kits/Vehicle.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/KinematicMotion.h"
#include "platform/kits/RoadNetwork.h"
#include "platform/kits/TrafficManager.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {
// How often it looks again for the road point nearest the player.
constexpr float kPlanSeconds = 0.5f;
// Slower while the way ahead lies off to one side, so it turns at a road
// point rather than circling round it; never slower than this share.
constexpr float kSlowestTurnPace = 0.25f;

float FlatGap(const Vector3& a, const Vector3& b) { return glm::length(Vector3(a.x - b.x, 0, a.z - b.z)); }
}  // namespace

void Vehicle::Awake() { body_ = gameObject()->GetComponent<Rigidbody>(); }

void Vehicle::Update() {
  if (!body_) Chase(Time::deltaTime());
}

void Vehicle::FixedUpdate() {
  if (body_) Chase(Time::fixedDeltaTime());
}

void Vehicle::Chase(float seconds) {
  if (vehicleStatus != VehicleStatus::ChasePlayer || seconds <= 0) return;
  TrafficManager* traffic = TrafficManager::Instance.get();
  const Transform* player = traffic ? traffic->player.get() : nullptr;
  if (!player) return;
  Transform* self = transform();
  const Vector3 playerAt = player->position();
  const Vector3 heading = Flatten(ChaseGoal(*traffic, playerAt, seconds) - self->position());
  const Quaternion rotation =
      RotateTowards(self->rotation(), FacingRotation(heading, self->rotation()), chaseTurnSpeed * seconds);
  const Vector3 ahead = Flatten(rotation * Vector3(0, 0, 1));
  const float pace = std::clamp(glm::dot(ahead, heading), kSlowestTurnPace, 1.0f);
  const float step =
      std::min(chaseSpeed * seconds * pace, std::max(0.0f, FlatGap(playerAt, self->position()) - chaseStopDistance));
  MoveObject(*self, body_.get(), self->position() + ahead * step, rotation);
}

// The next road point of the route, or the player once the route is done.
Vector3 Vehicle::ChaseGoal(TrafficManager& traffic, const Vector3& playerAt, float seconds) {
  const RoadNetwork& roads = traffic.ChaseRoads();
  if (roads.empty()) return playerAt;
  sincePlan_ += seconds;
  if (!planned_ || sincePlan_ >= kPlanSeconds) Plan(traffic, playerAt);
  const Vector3 at = transform()->position();
  while (next_ < route_.size() && FlatGap(roads.nodes()[route_[next_]], at) < chaseReach) ++next_;
  return next_ < route_.size() ? roads.nodes()[route_[next_]] : playerAt;
}

// A new route only when the player is nearest another road point; it starts
// at the point headed for, so the vehicle never turns back mid-road.
void Vehicle::Plan(TrafficManager& traffic, const Vector3& playerAt) {
  const RoadNetwork& roads = traffic.ChaseRoads();
  sincePlan_ = 0;
  const int target = roads.NearestNode(playerAt);
  if (planned_ && target == playerNode_) return;
  planned_ = true;
  playerNode_ = target;
  const int from = next_ < route_.size() ? route_[next_] : roads.NearestNode(transform()->position());
  route_ = roads.Route(from, target);
  next_ = 0;
}

}  // namespace engine
