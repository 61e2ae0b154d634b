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

namespace {
// A turn about the up axis taking +Z to the level unit direction (x, 0, z),
// by the half-angle formulas; the sign is the one quatLookAtLH gives (its
// largest component positive), so both paths agree.
Quaternion LevelFacing(const Vector3& unit) {
  const float w = std::sqrt(std::max(0.0f, (1.0f + unit.z) * 0.5f));
  float y = std::sqrt(std::max(0.0f, (1.0f - unit.z) * 0.5f));
  if (unit.x < 0) y = -y;
  if (unit.z < 0 && y < 0) return Quaternion(-w, 0, -y, 0);
  return Quaternion(w, 0, y, 0);
}
}  // namespace

Quaternion FacingRotation(const Vector3& direction, const Quaternion& fallback) {
  const float length = glm::length(direction);
  if (length < kShortest) return fallback;
  const Vector3 unit = direction / length;
  // Traffic on the flat town turns only about the up axis: the cheap case.
  if (unit.y == 0) return LevelFacing(unit);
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
