#include "platform/render/Frustum.h"

#include <algorithm>
#include <cmath>

namespace engine {

BoundingSphere SphereAround(PrimitiveShape shape, const Matrix4& model) {
  return SphereAround(Vector3(0), MeshRenderer::UnitSize(shape) * 0.5f, model);
}

BoundingSphere SphereAround(const Mesh& mesh, const Matrix4& model) {
  return SphereAround((mesh.boundsMin + mesh.boundsMax) * 0.5f, (mesh.boundsMax - mesh.boundsMin) * 0.5f, model);
}

BoundingSphere SphereAround(const Vector3& centre, const Vector3& half, const Matrix4& model) {
  const Vector3 a = Vector3(model[0]) * half.x, b = Vector3(model[1]) * half.y, c = Vector3(model[2]) * half.z;
  // The farthest corner of the placed box; exact even when a parent's
  // scale shears it.
  const float radius = std::max(std::max(glm::length(a + b + c), glm::length(a + b - c)),
                                std::max(glm::length(a - b + c), glm::length(a - b - c)));
  const float halfHeight = std::abs(a.y) + std::abs(b.y) + std::abs(c.y);
  const Vector3 placed(model * Vector4(centre, 1));
  return {placed, radius, placed.y + halfHeight};
}

Frustum::Frustum(const Matrix4& m) {
  // Gribb and Hartmann: each plane is the fourth row plus or minus another.
  const Vector4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vector4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vector4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vector4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (Vector4& plane : planes_) plane /= glm::length(Vector3(plane));
}

bool Frustum::Overlaps(const BoundingSphere& sphere) const {
  for (const Vector4& plane : planes_)
    if (glm::dot(Vector3(plane), sphere.center) + plane.w < -sphere.radius) return false;
  return true;
}

// Each plane is tested against the box's corner farthest along its normal.
bool Frustum::Overlaps(const Vector3& min, const Vector3& max) const {
  for (const Vector4& plane : planes_) {
    const Vector3 far(plane.x >= 0 ? max.x : min.x, plane.y >= 0 ? max.y : min.y, plane.z >= 0 ? max.z : min.z);
    if (glm::dot(Vector3(plane), far) + plane.w < 0) return false;
  }
  return true;
}

}  // namespace engine
