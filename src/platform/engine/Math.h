// Vector and rotation types of the engine (glm underneath). Positions are in
// world units (metres), angles the game sees are Euler degrees.
#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

struct Pose {
  Vector3 position{0, 0, 0};
  Quaternion rotation = glm::identity<Quaternion>();
};

// Euler angles in degrees, applied in the order Z, X, Y (roll, pitch, yaw).
Quaternion QuaternionFromEuler(const Vector3& degrees);
// The inverse of QuaternionFromEuler; each angle in [0, 360).
Vector3 EulerFromQuaternion(const Quaternion& q);

}  // namespace engine
