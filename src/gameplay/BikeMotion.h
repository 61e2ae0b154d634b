// The bike's moving parts as the rider sees them: the wheels roll with the
// bike's speed and the bars (with the front wheel) turn with the steering.
// Looks only: the controller's physics and its lean are its own.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/kits/MotorbikeController.h"

class BikeMotion : public engine::Component {
 public:
  static constexpr float kMaxSteerDegrees = 25.0f;  // the bars at full lock
  static constexpr float kSteerResponse = 12.0f;    // per second: how fast the bars follow

  engine::Ref<engine::MotorbikeController> bike;
  engine::Ref<engine::Transform> frontSpin;  // rolled about their local x (the axle)
  engine::Ref<engine::Transform> rearSpin;
  engine::Ref<engine::Transform> frontSteer;  // turned about their local y (the steering axis)
  engine::Ref<engine::Transform> handlebar;
  float wheelRadius = 0.32f;

  void Start() override;
  void LateUpdate() override;

  // How far a wheel of `radius` rolls (radians, + forwards) at `speed` m/s in `seconds`.
  static float WheelTurn(float speed, float radius, float seconds);
  // The bars' turn (degrees, + to the right) for a steering amount, -1..1 or beyond.
  static float SteerDegrees(float steer);

  float wheelAngle() const { return wheelAngle_; }
  float steerAngle() const { return steerAngle_; }

 private:
  float wheelAngle_ = 0;
  float steerAngle_ = 0;
  engine::Quaternion frontSteerRest_ = glm::identity<engine::Quaternion>();
  engine::Quaternion handlebarRest_ = glm::identity<engine::Quaternion>();
};
