/*
 * Poses the wheels and bars from the controller's speed and steering. Start records the rest
 * rotations, and LateUpdate then advances the two angles and writes them as local rotations.
 */
#include "gameplay/BikeMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"

namespace {

constexpr float kTau = 6.2831853f;

engine::Quaternion About(float radians, const engine::Vector3& axis) { return glm::angleAxis(radians, axis); }

}  // namespace

// At 6.4 m/s a radius of 0.32 turns 20 radians a second, so 0.4 in 0.02 seconds.
float BikeMotion::WheelTurn(float speed, float radius, float seconds) {
  return radius > 0 ? speed / radius * seconds : 0.0f;
}

float BikeMotion::SteerDegrees(float steer) {
  // NaN would pass through the clamp and then stay in steerAngle_ for good, so it counts as
  // straight ahead.
  return std::isnan(steer) ? 0.0f : std::clamp(steer, -1.0f, 1.0f) * kMaxSteerDegrees;
}

void BikeMotion::Start() {
  if (frontSteer) frontSteerRest_ = frontSteer->localRotation();
  if (handlebar) handlebarRest_ = handlebar->localRotation();
}

void BikeMotion::LateUpdate() {
  const engine::MotorbikeController* controller = bike.get();
  const float seconds = engine::Time::deltaTime();
  if (!controller || seconds <= 0) return;
  // The remainder keeps the angle within one turn, so it does not lose float precision on a long
  // ride.
  wheelAngle_ = std::fmod(wheelAngle_ + WheelTurn(controller->ForwardSpeed(), wheelRadius, seconds), kTau);
  // This share of the gap depends on elapsed time and stays at or below 1, so a long frame cannot
  // overshoot: 0.1 seconds closes about 70%.
  const float follow = 1.0f - std::exp(-kSteerResponse * seconds);
  steerAngle_ += (SteerDegrees(controller->SteerAmount()) - steerAngle_) * follow;
  const engine::Vector3 axle(1, 0, 0), stem(0, 1, 0);
  for (engine::Transform* wheel : {frontSpin.get(), rearSpin.get()})
    if (wheel) wheel->SetLocalRotation(About(wheelAngle_, axle));
  // + steers right: a turn the other way round the upward axis.
  const engine::Quaternion steer = About(glm::radians(-steerAngle_), stem);
  // Multiplying the rest rotation by the turn, in this order, turns the part about its own axis
  // and starts afresh from the rest pose each frame.
  if (frontSteer) frontSteer->SetLocalRotation(frontSteerRest_ * steer);
  if (handlebar) handlebar->SetLocalRotation(handlebarRest_ * steer);
}
