/*
 * Assembles solids from flat faces and collects them in one growing mesh. The solids break down
 * into Quad, Triangle and Polygon, which work out the face normal, turn the winding to match the
 * outward hint and send each corner through AddVertex for shading. Faces without area are dropped
 * before any vertex is added. Build hands the result over and leaves the builder empty but with
 * its occlusion settings kept.
 */
#include "platform/engine/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// A unit direction in the ground plane: angle 0 is +x and a quarter turn is +z.
Vector3 Around(float angle) { return {std::cos(angle), 0, std::sin(angle)}; }

}  // namespace

void MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Color color) {
  // The lower limit on reach avoids dividing by zero. With the defaults, y 0 gives light 0.65, y
  // 0.6 gives 0.825 and y 1.2 or more gives 1.
  const float height = (position.y - occlusion_.groundY) / std::max(occlusion_.reach, 1e-3f);
  float light = 1 - occlusion_.footDarkening * (1 - std::clamp(height, 0.0f, 1.0f));
  // The darker of the two shades wins; they are not multiplied, so an underside at ground level is
  // not darkened twice.
  if (normal.y < -0.5f) light = std::min(light, 1 - occlusion_.undersideDarkening);
  ColoredVertex v{position, PackedNormal(normal), {}};
  PackColor({color.r * light, color.g * light, color.b * light, color.a}, v.color);
  mesh_.vertices.push_back(v);
}

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward, Color color) {
  Vector3 normal = glm::cross(b - a, c - a);
  // Only the sign against outward matters, so the hint may be rough and of any length. Swapping
  // two corners reverses the winding to agree with the flipped normal.
  if (glm::dot(normal, outward) < 0) {
    std::swap(b, c);
    normal = -normal;
  }
  const float length = glm::length(normal);
  if (length < 1e-12f) return;
  normal /= length;
  // Indices count from the vertices already in the mesh, so this must be read before the new ones
  // are added.
  const auto base = static_cast<uint32_t>(mesh_.vertices.size());
  for (const Vector3& p : {a, b, c}) AddVertex(p, normal, color);
  mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward, Color color) {
  Vector3 normal = glm::cross(b - a, c - a);
  // If a, b and c lie on one line, the other half of the quad can still supply the normal.
  if (glm::length(normal) < 1e-12f) normal = glm::cross(c - a, d - a);
  if (glm::dot(normal, outward) < 0) {
    // Swapping b and d walks the edge the other way round while keeping a and c as the shared
    // diagonal.
    std::swap(b, d);
    normal = -normal;
  }
  const float length = glm::length(normal);
  if (length < 1e-12f) return;
  normal /= length;
  const auto base = static_cast<uint32_t>(mesh_.vertices.size());
  for (const Vector3& p : {a, b, c, d}) AddVertex(p, normal, color);
  mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshBuilder::Box(Vector3 lo, Vector3 hi, Color side, Color top, unsigned skip) {
  // Corners 0 to 3 go round the bottom and 4 to 7 sit above them in the same order. lo must not
  // exceed hi on any axis, as the outward directions below are fixed.
  const Vector3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                        {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
  Quad(p[0], p[1], p[5], p[4], {0, 0, -1}, side);
  Quad(p[1], p[2], p[6], p[5], {1, 0, 0}, side);
  Quad(p[2], p[3], p[7], p[6], {0, 0, 1}, side);
  Quad(p[3], p[0], p[4], p[7], {-1, 0, 0}, side);
  if (!(skip & kTop)) Quad(p[4], p[5], p[6], p[7], {0, 1, 0}, top);
  if (!(skip & kBottom)) Quad(p[0], p[1], p[2], p[3], {0, -1, 0}, side);
}

void MeshBuilder::Gable(Vector3 lo, Vector3 hi, float eaves, bool alongX, Color walls, Color roof) {
  // The box stops at the eaves and leaves its lid out, since the roof closes it.
  Box(lo, {hi.x, eaves, hi.z}, walls, roof, kTop);
  const float midX = (lo.x + hi.x) / 2, midZ = (lo.z + hi.z) / 2;
  if (alongX) {
    // The ridge ends lie above the middle of the two end walls; each slope joins one eaves edge to
    // the ridge, and a triangle fills each end.
    const Vector3 r0(lo.x, hi.y, midZ), r1(hi.x, hi.y, midZ);
    Quad({lo.x, eaves, lo.z}, {hi.x, eaves, lo.z}, r1, r0, {0, 1, -1}, roof);
    Quad({hi.x, eaves, hi.z}, {lo.x, eaves, hi.z}, r0, r1, {0, 1, 1}, roof);
    Triangle({lo.x, eaves, lo.z}, {lo.x, eaves, hi.z}, r0, {-1, 0, 0}, walls);
    Triangle({hi.x, eaves, lo.z}, {hi.x, eaves, hi.z}, r1, {1, 0, 0}, walls);
  } else {
    const Vector3 r0(midX, hi.y, lo.z), r1(midX, hi.y, hi.z);
    Quad({lo.x, eaves, lo.z}, {lo.x, eaves, hi.z}, r1, r0, {-1, 1, 0}, roof);
    Quad({hi.x, eaves, hi.z}, {hi.x, eaves, lo.z}, r0, r1, {1, 1, 0}, roof);
    Triangle({lo.x, eaves, lo.z}, {hi.x, eaves, lo.z}, r0, {0, 0, -1}, walls);
    Triangle({lo.x, eaves, hi.z}, {hi.x, eaves, hi.z}, r1, {0, 0, 1}, walls);
  }
}

void MeshBuilder::Polygon(const std::vector<Vector3>& corners, Vector3 outward, Color color) {
  if (corners.size() < 3) return;
  // The first three corners alone decide the normal, so they must not lie on one line, or the
  // whole polygon is left out.
  Vector3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  const bool reversed = glm::dot(normal, outward) < 0;
  const float length = glm::length(normal);
  if (length < 1e-12f) return;
  normal = (reversed ? -normal : normal) / length;
  const auto base = static_cast<uint32_t>(mesh_.vertices.size());
  for (const Vector3& p : corners) AddVertex(p, normal, color);
  // A fan from corner 0, which is why the shape must be convex: five corners give (0,1,2), (0,2,3)
  // and (0,3,4), with the last two of each swapped when reversed.
  for (uint32_t k = 1; k + 1 < corners.size(); ++k)
    mesh_.indices.insert(mesh_.indices.end(), {base, base + (reversed ? k + 1 : k), base + (reversed ? k : k + 1)});
}

namespace {

std::vector<Vector3> Ring(Vector3 centre, float radius, int sides) {
  std::vector<Vector3> ring;
  for (int s = 0; s < sides; ++s) ring.push_back(centre + Around(kTau * static_cast<float>(s) / static_cast<float>(sides)) * radius);
  return ring;
}

}  // namespace

void MeshBuilder::Cylinder(Vector3 base, float radius, float height, int sides, Color side, Color top) {
  // Fewer than three sides would enclose nothing.
  sides = std::max(sides, 3);
  const Vector3 up(0, height, 0);
  const std::vector<Vector3> ring = Ring(base, radius, sides);
  for (int s = 0; s < sides; ++s) {
    // The modulo joins the last corner back to the first, which Ring does not repeat.
    const Vector3 p0 = ring[s], p1 = ring[(s + 1) % sides];
    Quad(p0, p1, p1 + up, p0 + up, (p0 + p1) * 0.5f - base, side);
  }
  std::vector<Vector3> lid = ring;
  for (Vector3& p : lid) p += up;
  Polygon(lid, {0, 1, 0}, top);
  Polygon(ring, {0, -1, 0}, side);
}

void MeshBuilder::Cone(Vector3 base, float radius, float height, int sides, Color color, bool withBase) {
  sides = std::max(sides, 3);
  const Vector3 tip = base + Vector3(0, height, 0);
  const std::vector<Vector3> ring = Ring(base, radius, sides);
  for (int s = 0; s < sides; ++s) {
    const Vector3 p0 = ring[s], p1 = ring[(s + 1) % sides];
    // The slope leans outward in proportion to height and upward in proportion to radius; both
    // parts are scaled by the radius, hence its square.
    const Vector3 out = ((p0 + p1) * 0.5f - base) * height + Vector3(0, radius * radius, 0);
    Triangle(p0, p1, tip, out, color);
  }
  if (withBase) Polygon(ring, {0, -1, 0}, color);
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
  // The town keeps its meshes for the whole level: no room left over from
  // the growing (up to half again as much).
  mesh_.vertices.shrink_to_fit();
  mesh_.indices.shrink_to_fit();
  auto mesh = std::make_shared<Mesh>(std::move(mesh_));
  // A moved-from mesh has no promised contents, so a fresh one makes the next face start at index
  // 0.
  mesh_ = Mesh{};
  mesh->UpdateBounds();
  return mesh;
}

}  // namespace engine
