// The traffic system's mark on anything that drives: who is at the wheel.
// Road traffic is moved by its path mover; a vehicle chasing the player
// steers itself towards the traffic manager's player.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {

class Rigidbody;

enum class VehicleStatus { EmptyOff = 0, EmptyOn = 1, AI = 2, Player = 3, ChasePlayer = 4 };

class Vehicle : public Component {
 public:
  VehicleStatus vehicleStatus = VehicleStatus::EmptyOff;
  float chaseSpeed = 12.0f;        // metres per second while chasing
  float chaseStopDistance = 5.0f;  // it waits this close to the player
  float chaseTurnSpeed = 120.0f;   // degrees per second

  // A body on the object is moved kinematically in the fixed step, else the
  // transform every frame.
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Chase(float seconds);

  Ref<Rigidbody> body_;
};

}  // namespace engine
