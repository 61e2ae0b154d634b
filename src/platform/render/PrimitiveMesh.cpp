#include "platform/render/PrimitiveMesh.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

// Few sides, each a flat facet (the art style's low-poly look, and fewer
// vertices for the software rasteriser than smooth round shapes).
constexpr int kSegments = 12;  // around the y axis
constexpr int kRings = 6;      // pole to pole on a sphere
// The low-poly shapes: fewer facets still, and a multiple of four so that
// they fill their unit size on every axis.
constexpr int kLowSegments = 12;
constexpr int kLowSphereSegments = 8;
constexpr int kLowRings = 6;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

void AddQuad(PrimitiveMesh& mesh, Vector3 normal, Vector3 u, Vector3 v, Vector3 centre) {
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  for (auto [a, b] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}})
    mesh.vertices.push_back({centre + u * a + v * b, normal});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

PrimitiveMesh Cube() {
  PrimitiveMesh mesh;
  const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {1.f, -1.f}) {
      const Vector3 n = axes[axis] * sign;
      // u x v == n keeps the winding counter-clockwise from outside.
      const Vector3 u = axes[(axis + 1) % 3] * 0.5f;
      const Vector3 v = glm::cross(n, u);
      AddQuad(mesh, n, u, v, n * 0.5f);
    }
  return mesh;
}

PrimitiveMesh Plane() {
  PrimitiveMesh mesh;
  AddQuad(mesh, {0, 1, 0}, {0, 0, 0.5f}, {0.5f, 0, 0}, {0, 0, 0});
  return mesh;
}

// A grid of rings around y: ring r at height heights[r] with radius radii[r].
// Each quad between two rings is one flat facet with four vertices of its
// own, its normal the quad's, turned the way normalAt(r, angle) points out.
template <typename NormalFn>
void AddLathe(PrimitiveMesh& mesh, const std::vector<float>& heights, const std::vector<float>& radii,
              NormalFn normalAt, int segments = kSegments) {
  const auto ringPoint = [&](size_t r, int s) {
    const float angle = kTau * static_cast<float>(s) / static_cast<float>(segments);
    return Vector3(std::cos(angle) * radii[r], heights[r], -std::sin(angle) * radii[r]);
  };
  for (size_t r = 0; r + 1 < heights.size(); ++r)
    for (int s = 0; s < segments; ++s) {
      const Vector3 a = ringPoint(r, s), b = ringPoint(r, s + 1), c = ringPoint(r + 1, s), d = ringPoint(r + 1, s + 1);
      // The quad's normal from whichever of its triangles has area (a pole's
      // ring has none on one side).
      Vector3 face = glm::cross(b - a, d - a);
      if (glm::length(face) < 1e-9f) face = glm::cross(d - a, c - a);
      const float middle = kTau * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
      const Vector3 out = normalAt(r, Vector3(std::cos(middle), 0, -std::sin(middle)));
      if (glm::length(face) < 1e-9f) face = out;
      face = glm::normalize(face);
      if (glm::dot(face, out) < 0) face = -face;
      const auto base = static_cast<uint32_t>(mesh.vertices.size());
      for (const Vector3& p : {a, b, c, d}) mesh.vertices.push_back({p, face});
      for (uint32_t i : {0u, 1u, 3u, 0u, 3u, 2u}) mesh.indices.push_back(base + i);
    }
}

// Sphere rings, optionally split at the equator and pulled apart by stretch
// (a capsule is a sphere whose halves sit stretch apart).
PrimitiveMesh Sphere(float radius, float stretch, int segments = kSegments, int rings = kRings) {
  PrimitiveMesh mesh;
  std::vector<float> heights, radii;
  for (int r = 0; r <= rings; ++r) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
    const float shift = (r <= rings / 2 ? -stretch : stretch) / 2;
    heights.push_back(-std::cos(polar) * radius + shift);
    radii.push_back(std::sin(polar) * radius);
    if (r == rings / 2) {  // the equator twice: once per half
      heights.push_back(-shift);
      radii.push_back(radius);
    }
  }
  AddLathe(
      mesh, heights, radii,
      [&](size_t r, Vector3 around) {
        const float y = heights[r] + (heights[r] < 0 ? stretch / 2 : -stretch / 2);
        const float len = std::hypot(radii[r], y);
        return len > 0 ? glm::normalize(around * radii[r] + Vector3(0, y, 0)) : Vector3(0, y < 0 ? -1 : 1, 0);
      },
      segments);
  return mesh;
}

void AddDisc(PrimitiveMesh& mesh, float y, Vector3 normal, float radius = 0.5f, int segments = kSegments) {
  const auto centre = static_cast<uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({{0, y, 0}, normal});
  for (int s = 0; s < segments; ++s) {
    const float angle = kTau * static_cast<float>(s) / static_cast<float>(segments);
    mesh.vertices.push_back({{std::cos(angle) * radius, y, -std::sin(angle) * radius}, normal});
  }
  const auto count = static_cast<uint32_t>(segments);
  for (uint32_t s = 0; s < count; ++s) {
    const uint32_t a = centre + 1 + s, b = centre + 1 + (s + 1) % count;
    // Counter-clockwise seen from the side the normal points to.
    const bool up = normal.y > 0;
    mesh.indices.insert(mesh.indices.end(), {centre, up ? a : b, up ? b : a});
  }
}

PrimitiveMesh Cylinder(int segments = kSegments) {
  PrimitiveMesh mesh;
  AddLathe(
      mesh, {-1, 1}, {0.5f, 0.5f}, [](size_t, Vector3 around) { return around; }, segments);
  AddDisc(mesh, 1, {0, 1, 0}, 0.5f, segments);
  AddDisc(mesh, -1, {0, -1, 0}, 0.5f, segments);
  return mesh;
}

// A round shaft and a cone of a head, turned about y and then laid along
// +z: from any side its outline reads as an arrow, from above too, and from
// behind it is the head's disc round the shaft.
PrimitiveMesh Arrow() {
  constexpr float kShaft = 0.18f;  // shaft radius; the head is the cube's full width
  constexpr float kNeck = 0.0f;    // where the head starts: it takes the front half
  PrimitiveMesh mesh;
  const auto around = [](size_t, Vector3 out) { return out; };
  const auto down = [](size_t, Vector3) { return Vector3(0, -1, 0); };
  AddDisc(mesh, -0.5f, {0, -1, 0}, kShaft);  // the shaft's end
  // The cone's slope: as far up as out for a head as long as it is wide.
  const auto slope = [](size_t, Vector3 out) { return glm::normalize(out * 0.5f + Vector3(0, 0.5f, 0)); };
  AddLathe(mesh, {-0.5f, kNeck}, {kShaft, kShaft}, around);
  AddLathe(mesh, {kNeck, kNeck}, {kShaft, 0.5f}, down);  // the head's underside
  AddLathe(mesh, {kNeck, 0.5f}, {0.5f, 0}, slope);
  // A quarter turn about x takes +y to +z and keeps the winding.
  const auto lay = [](Vector3 v) { return Vector3(v.x, -v.z, v.y); };
  for (MeshVertex& v : mesh.vertices) {
    v.position = lay(v.position);
    v.normal = lay(v.normal);
  }
  return mesh;
}

}  // namespace

PrimitiveMesh BuildPrimitiveMesh(PrimitiveShape shape) {
  switch (shape) {
    case PrimitiveShape::Cube: return Cube();
    case PrimitiveShape::Sphere: return Sphere(0.5f, 0);
    case PrimitiveShape::Capsule: return Sphere(0.5f, 1);
    case PrimitiveShape::Cylinder: return Cylinder();
    case PrimitiveShape::Plane: return Plane();
    case PrimitiveShape::Arrow: return Arrow();
    case PrimitiveShape::LowCylinder: return Cylinder(kLowSegments);
    case PrimitiveShape::LowSphere: return Sphere(0.5f, 0, kLowSphereSegments, kLowRings);
  }
  return Cube();
}

}  // namespace engine
