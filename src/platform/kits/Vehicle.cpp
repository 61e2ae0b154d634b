#include "platform/kits/Vehicle.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/KinematicMotion.h"
#include "platform/kits/RoadAhead.h"
#include "platform/kits/RoadNetwork.h"
#include "platform/kits/TrafficManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {
// How often it looks again for the road point nearest the player.
constexpr float kPlanSeconds = 0.5f;
// Slower while the way ahead lies off to one side, so it turns at a road
// point rather than circling round it; never slower than this share.
constexpr float kSlowestTurnPace = 0.25f;
constexpr float kOpenRoad = 1e6f;   // metres: no reason to stop
constexpr float kNoseCone = 0.77f;  // cosine of 40 degrees either side of the bike's heading

float FlatGap(const Vector3& a, const Vector3& b) { return glm::length(Vector3(a.x - b.x, 0, a.z - b.z)); }

Vector3 RightOfTravel(const Vector3& from, const Vector3& to) {
  const Vector3 way = Flatten(to - from);
  return Vector3(way.z, 0, -way.x);
}

// Where two lane lines `offset` right of the legs in and out of a corner
// meet; straight on, simply beside the corner.
Vector3 OffsetCorner(const Vector3& from, const Vector3& corner, const Vector3& to, float offset) {
  const Vector3 in = RightOfTravel(from, corner), out = RightOfTravel(corner, to);
  const float bend = 1 + glm::dot(in, out);
  if (bend < 0.1f) return corner + in * offset;  // a turn back: keep to the leg in
  return corner + (in + out) * (offset / bend);
}
}  // namespace

void Vehicle::Awake() {
  body_ = gameObject()->GetComponent<Rigidbody>();
  speed_ = chaseSpeed;  // set down out of sight, already under way
  if (const auto* box = gameObject()->GetComponent<BoxCollider>()) {
    halfLength_ = box->size.z * 0.5f;
    halfWidth_ = box->size.x * 0.5f;
  }
}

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
  const float cruise = chaseSpeed * std::clamp(glm::dot(ahead, heading), kSlowestTurnPace, 1.0f);
  const float reach = LookReach(std::min(cruise, speed_ + chaseAcceleration * seconds), chaseGap, chaseBraking);
  const float room = Room(*traffic, playerAt, reach);
  speed_ = SafeSpeed(speed_, cruise, room, chaseAcceleration, chaseBraking, seconds);
  MoveObject(*self, body_.get(), self->position() + ahead * (speed_ * seconds), rotation);
}

// Metres it may still drive: short of the player by chaseStopDistance, and
// chaseGap short of the nearest car or bike on its way.
float Vehicle::Room(TrafficManager& traffic, const Vector3& playerAt, float reach) {
  const Vector3 at = transform()->position();
  const float toPlayer = BeforeTheBike(traffic, at) ? kOpenRoad : FlatGap(playerAt, at) - chaseStopDistance;
  path_.clear();
  path_.push_back(at);
  const RoadNetwork& roads = traffic.ChaseRoads();
  float length = 0;
  for (size_t k = next_; k < route_.size() && length < reach; ++k) {
    path_.push_back(LaneGoal(roads, k, playerAt));
    length += FlatGap(path_.back(), path_[path_.size() - 2]);
  }
  path_.push_back(BesidePlayer(playerAt));
  const RoadBlock block =
      NearestAhead(traffic.RoadUsers(), RoadLook{gameObject(), &path_, reach, halfLength_, halfWidth_});
  waitingFor_ = block.what;
  const float toBlock = block.what ? block.room - chaseGap : toPlayer;
  if (toPlayer <= toBlock) waitingFor_ = traffic.player ? traffic.player->gameObject() : nullptr;
  return std::max(0.0f, std::min(toPlayer, toBlock));
}

// Its own lane level with the player (a lane right of the bike's), so that
// coming the other way it passes in its own lane.
Vector3 Vehicle::BesidePlayer(const Vector3& playerAt) const {
  if (chaseKeepRight == 0) return playerAt;
  return playerAt + RightOfTravel(transform()->position(), playerAt) * (2 * chaseKeepRight);
}

// Keeping to its lane, it never parks before the bike's nose, where the
// rider would have to wait for it: it drives by and comes up from behind.
bool Vehicle::BeforeTheBike(const TrafficManager& traffic, const Vector3& at) const {
  if (chaseKeepRight == 0 || !traffic.player) return false;
  const Vector3 toUs = Flatten(at - traffic.player->position());
  return glm::dot(Flatten(traffic.player->forward()), toUs) > kNoseCone;
}

Vector3 Vehicle::LaneGoal(const RoadNetwork& roads, size_t k, const Vector3& playerAt) const {
  const Vector3 corner = roads.nodes()[route_[k]];
  if (chaseKeepRight == 0) return corner;
  const Vector3 to = k + 1 < route_.size() ? roads.nodes()[route_[k + 1]] : playerAt;
  // The first point of a route has no leg in (it is where it joins the road).
  if (k == 0) return corner + RightOfTravel(corner, to) * chaseKeepRight;
  return OffsetCorner(roads.nodes()[route_[k - 1]], corner, to, chaseKeepRight);
}

// The next road point of the route, or the player once the route is done.
Vector3 Vehicle::ChaseGoal(TrafficManager& traffic, const Vector3& playerAt, float seconds) {
  const RoadNetwork& roads = traffic.ChaseRoads();
  if (roads.empty()) return playerAt;
  sincePlan_ += seconds;
  if (!planned_ || sincePlan_ >= kPlanSeconds) Plan(traffic, playerAt);
  const Vector3 at = transform()->position();
  while (next_ < route_.size() && FlatGap(LaneGoal(roads, next_, playerAt), at) < chaseReach) ++next_;
  return next_ < route_.size() ? LaneGoal(roads, next_, playerAt) : BesidePlayer(playerAt);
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
