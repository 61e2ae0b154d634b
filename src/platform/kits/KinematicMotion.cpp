#include "platform/kits/KinematicMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {
constexpr float kShortest = 1e-5f;
}

void MoveObject(Transform& transform, Rigidbody* body, const Vector3& position, const Quaternion& rotation) {
  if (body) {
    body->MovePosition(position);
    body->MoveRotation(rotation);
    return;
  }
  transform.SetPosition(position);
  transform.SetRotation(rotation);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float cosHalf = std::min(1.0f, std::abs(glm::dot(from, to)));
  const float degrees = glm::degrees(2.0f * std::acos(cosHalf));
  if (maxDegrees <= 0 || degrees <= maxDegrees) return to;
  return glm::slerp(from, to, maxDegrees / degrees);
}

Quaternion FacingRotation(const Vector3& direction, const Quaternion& fallback) {
  const float length = glm::length(direction);
  if (length < kShortest) return fallback;
  const Vector3 unit = direction / length;
  if (std::abs(unit.y) > 0.999f) return fallback;
  // quatLookAtLH points +Z, our forward axis, along the direction.
  return glm::quatLookAtLH(unit, Vector3(0, 1, 0));
}

Vector3 Flatten(const Vector3& direction) {
  const Vector3 flat(direction.x, 0, direction.z);
  const float length = glm::length(flat);
  return length < kShortest ? Vector3(0, 0, 0) : flat / length;
}

}  // namespace engine
