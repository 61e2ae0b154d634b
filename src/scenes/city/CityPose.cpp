#include "scenes/city/CityPose.h"

#include <cmath>
#include <numbers>

namespace scenes {

namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
}  // namespace

CityPose CityPose::Facing(const engine::Vector3& position, const engine::Vector3& direction) {
  float yaw = std::atan2(direction.x, direction.z) * kDegrees;
  // Road headings are exact quarter turns; rounding keeps them exact so
  // layouts compare equal and boxes stay axis-aligned.
  yaw = std::round(yaw * 1000.0f) / 1000.0f;
  if (yaw < 0) yaw += 360.0f;
  if (yaw >= 360.0f) yaw -= 360.0f;
  return {position, yaw};
}

engine::Vector3 CityPose::Forward() const {
  float radians = yawDegrees / kDegrees;
  return {std::sin(radians), 0, std::cos(radians)};
}

engine::Vector3 CityPose::Right() const {
  engine::Vector3 forward = Forward();
  return {forward.z, 0, -forward.x};
}

engine::Quaternion CityPose::Rotation() const { return engine::QuaternionFromEuler({0, yawDegrees, 0}); }

}  // namespace scenes
