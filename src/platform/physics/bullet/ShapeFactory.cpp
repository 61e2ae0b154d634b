#include "platform/physics/bullet/ShapeFactory.h"

#include <algorithm>
#include <cmath>

namespace engine::bullet {

namespace {
// Bullet needs some thickness; a flat trigger plane still gets a millimetre.
constexpr float kThinnest = 0.001f;
constexpr float kBoxMargin = 0.04f;

// A broken size (NaN, infinite) would poison the whole world; it shrinks instead.
float Sane(float length) { return std::isfinite(length) ? std::max(kThinnest, length) : kThinnest; }

std::unique_ptr<btCollisionShape> Box(const Vector3& size, const Vector3& scale) {
  const Vector3 full = glm::abs(size * scale);
  const Vector3 half(Sane(full.x * 0.5f), Sane(full.y * 0.5f), Sane(full.z * 0.5f));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // The margin is inside the box; a small box keeps some core.
  box->setMargin(std::min(kBoxMargin, 0.5f * std::min({half.x, half.y, half.z})));
  return box;
}

std::unique_ptr<btCollisionShape> Sphere(float radius, const Vector3& scale) {
  const Vector3 s = glm::abs(scale);
  return std::make_unique<btSphereShape>(Sane(radius * std::max({s.x, s.y, s.z})));
}

std::unique_ptr<btCollisionShape> Capsule(const ColliderShape& shape, const Vector3& scale) {
  const Vector3 s = glm::abs(scale);
  const int axis = std::clamp(shape.direction, 0, 2);
  const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
  const float radius = Sane(shape.radius * across);
  const float length = std::max(0.0f, Sane(shape.height * s[axis]) - 2.0f * radius);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, length);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, length);
  return std::make_unique<btCapsuleShape>(radius, length);
}
}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, const Vector3& scale) {
  switch (shape.kind) {
    case ShapeKind::Box: return Box(shape.boxSize, scale);
    case ShapeKind::Sphere: return Sphere(shape.radius, scale);
    case ShapeKind::Capsule: return Capsule(shape, scale);
    case ShapeKind::None: break;
  }
  return nullptr;
}

}  // namespace engine::bullet
