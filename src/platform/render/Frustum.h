// The six planes of a view-projection matrix, for throwing away what a pass
// cannot see before any of it reaches the GPU (under a software rasteriser
// every vertex costs the main thread).
#pragma once

#include <array>

#include "platform/engine/Math.h"
#include "platform/engine/MeshRenderer.h"

namespace engine {

struct BoundingSphere {
  Vector3 center{0, 0, 0};
  float radius = 0;
  float top = 0;  // the highest world y of the placed shape's box
};

// The sphere round a unit primitive placed by a model matrix (scale included).
BoundingSphere SphereAround(PrimitiveShape shape, const Matrix4& model);
// The sphere round a box (its centre and half size in model's units) placed by model.
BoundingSphere SphereAround(const Vector3& centre, const Vector3& half, const Matrix4& model);
// The sphere round a mesh placed by model (its bounds as the mesh has them).
BoundingSphere SphereAround(const Mesh& mesh, const Matrix4& model);

class Frustum {
 public:
  explicit Frustum(const Matrix4& viewProjection);
  // False only when the sphere lies wholly outside one plane.
  bool Overlaps(const BoundingSphere& sphere) const;
  // False only when the axis-aligned box lies wholly outside one plane.
  bool Overlaps(const Vector3& min, const Vector3& max) const;

 private:
  std::array<Vector4, 6> planes_;  // xyz inward normal (unit), w offset
};

}  // namespace engine
