/*
 * Converts between Euler degrees and quaternions, with both directions built on the same Y * X * Z
 * order.
 */
#include "platform/engine/Math.h"

#include <cmath>

namespace engine {

Quaternion QuaternionFromEuler(const Vector3& degrees) {
  const Vector3 r = glm::radians(degrees);
  const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
  // The rightmost factor acts first, so roll is applied before pitch and yaw.
  return glm::normalize(qy * qx * qz);
}

namespace {
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // A tiny negative angle would otherwise come out as almost 360; -30 still gives 330.
  if (wrapped >= 359.9999f) wrapped = 0.0f;
  return wrapped;
}
}  // namespace

Vector3 EulerFromQuaternion(const Quaternion& q) {
  // Rotation matrix of Y * X * Z; pitch comes from the (1,2) element.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm indexes column first, so this is column 2, row 1.
  const float sinPitch = -m[2][1];
  float pitch, yaw, roll;
  if (std::abs(sinPitch) < 0.99999f) {
    pitch = std::asin(sinPitch);
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold roll into yaw.
    pitch = sinPitch > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    // Only the combined turn is known here: at pitch 90, yaw 50 with roll 20 comes back as yaw 30,
    // roll 0.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0;
  }
  return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

}  // namespace engine
