// The traffic system's mark on anything that drives: who is at the wheel.
// Road traffic is moved by its path mover; a vehicle chasing the player
// drives to the traffic manager's player along the manager's roads (a
// shortest route to the road point nearest the player, planned again as the
// player moves), then straight at the player from there. Without roads it
// drives straight at the player.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class Rigidbody;
class TrafficManager;

enum class VehicleStatus { EmptyOff = 0, EmptyOn = 1, AI = 2, Player = 3, ChasePlayer = 4 };

class Vehicle : public Component {
 public:
  VehicleStatus vehicleStatus = VehicleStatus::EmptyOff;
  float chaseSpeed = 12.0f;        // metres per second while chasing
  float chaseStopDistance = 5.0f;  // it waits this close to the player
  float chaseTurnSpeed = 120.0f;   // degrees per second
  float chaseReach = 4.0f;         // a road point this close counts as reached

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

  Ref<Rigidbody> body_;
  std::vector<int> route_;
  size_t next_ = 0;        // the point of route_ headed for
  int playerNode_ = -1;    // the road point nearest the player when planned
  float sincePlan_ = 0;    // seconds
  bool planned_ = false;
};

}  // namespace engine
