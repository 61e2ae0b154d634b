// The traffic system's mark on anything that drives: who is at the wheel.
// Road traffic is moved by its path mover; a vehicle chasing the player
// drives to the traffic manager's player along the manager's roads (a
// shortest route to the road point nearest the player, planned again as the
// player moves), keeping `chaseKeepRight` right of the road points (its own
// side of the road), then to the player (to its own lane level with the
// player when it keeps right; then it never parks before the bike's nose:
// it drives by and comes up from behind). Without roads
// it drives straight at the player. Like the traffic it looks ahead: it
// brakes smoothly for cars and the bike in its way and waits `chaseGap`
// behind them, and it waits chaseStopDistance from the player.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class GameObject;
class Rigidbody;
class RoadNetwork;
class TrafficManager;

enum class VehicleStatus { EmptyOff = 0, EmptyOn = 1, AI = 2, Player = 3, ChasePlayer = 4 };

class Vehicle : public Component {
 public:
  VehicleStatus vehicleStatus = VehicleStatus::EmptyOff;
  float chaseSpeed = 12.0f;        // metres per second while chasing
  float chaseStopDistance = 5.0f;  // it waits this close to the player
  float chaseTurnSpeed = 120.0f;   // degrees per second
  float chaseReach = 4.0f;         // a road point this close counts as reached
  float chaseKeepRight = 0;        // metres right of the road points it drives
  float chaseGap = 3.5f;           // metres it keeps behind what is in its way
  float chaseBraking = 4.0f;       // metres per second squared
  float chaseAcceleration = 3.0f;  // likewise

  float speed() const { return speed_; }  // metres per second now
  // What it waits for (the player, a car; nullptr: nothing in its way).
  const GameObject* waitingFor() const { return waitingFor_; }

  // The road points (ids in the traffic manager's ChaseRoads()) still ahead
  // on the way to the player, the next one first.
  std::vector<int> ChaseRoute() const { return {route_.begin() + static_cast<std::ptrdiff_t>(next_), route_.end()}; }

  // A body on the object is moved kinematically in the fixed step, else the
  // transform every frame.
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Chase(float seconds);
  Vector3 ChaseGoal(TrafficManager& traffic, const Vector3& playerAt, float seconds);
  void Plan(TrafficManager& traffic, const Vector3& playerAt);
  // Road point k of the route moved to this vehicle's side of the road.
  Vector3 LaneGoal(const RoadNetwork& roads, size_t k, const Vector3& playerAt) const;
  Vector3 BesidePlayer(const Vector3& playerAt) const;
  bool BeforeTheBike(const TrafficManager& traffic, const Vector3& at) const;
  float Room(TrafficManager& traffic, const Vector3& playerAt, float reach);

  Ref<Rigidbody> body_;
  std::vector<int> route_;
  size_t next_ = 0;      // the point of route_ headed for
  int playerNode_ = -1;  // the road point nearest the player when planned
  float sincePlan_ = 0;  // seconds
  bool planned_ = false;
  float speed_ = 0;
  const GameObject* waitingFor_ = nullptr;
  float halfLength_ = 2.3f;
  float halfWidth_ = 1.0f;
  std::vector<Vector3> path_;  // what it looks along, kept between steps
};

}  // namespace engine
