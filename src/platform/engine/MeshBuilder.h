// Builds flat-shaded meshes (engine::Mesh) out of simple solids: boxes,
// gable prisms, few-sided cylinders and cones, single faces. Every face gets
// its own vertices and its own colour, and the vertices near the ground are
// darkened (ambient occlusion baked into the colours: the foot of every wall
// and every underside is shaded, as the art style asks).
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Mesh.h"

namespace engine {

class MeshBuilder {
 public:
  // Ambient occlusion at the foot of walls: a vertex at groundY is darkened by
  // footDarkening, one reach above it or higher not at all (linearly between);
  // downward faces by underside. Defaults follow the art style (up to 35 %).
  struct Occlusion {
    float groundY = 0;
    float reach = 1.2f;
    float footDarkening = 0.35f;
    float undersideDarkening = 0.35f;
  };
  enum Face : unsigned { kNone = 0, kBottom = 1, kTop = 2 };

  MeshBuilder() = default;
  explicit MeshBuilder(const Occlusion& occlusion) : occlusion_(occlusion) {}
  void SetOcclusion(const Occlusion& occlusion) { occlusion_ = occlusion; }

  // A planar quad a b c d (in turn round its edge); the face looks the way
  // `outward` points. Split in two triangles.
  void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward, Color color);
  void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward, Color color);
  // An axis-aligned box; `skip` leaves faces out (kBottom for what stands on
  // something). side colours the four walls, top the lid, the bottom as side.
  void Box(Vector3 min, Vector3 max, Color side, Color top, unsigned skip = kNone);
  void Box(Vector3 min, Vector3 max, Color color, unsigned skip = kNone) { Box(min, max, color, color, skip); }
  // A gable: the box min..max with its top pulled up into a ridge along x
  // (alongX) or z at max.y; min.y..eaves is the straight part.
  void Gable(Vector3 min, Vector3 max, float eaves, bool alongX, Color walls, Color roof);
  // Upright round solids of `sides` facets standing on base.
  void Cylinder(Vector3 base, float radius, float height, int sides, Color side, Color top);
  // withBase false leaves the disc underneath out (a tree crown seen from the street).
  void Cone(Vector3 base, float radius, float height, int sides, Color color, bool withBase = true);
  // A flat convex polygon, its corners in turn; one vertex per corner.
  void Polygon(const std::vector<Vector3>& corners, Vector3 outward, Color color);

  bool empty() const { return mesh_.vertices.empty(); }
  size_t vertexCount() const { return mesh_.vertices.size(); }
  // The mesh so far, bounds set; the builder starts again empty.
  std::shared_ptr<Mesh> Build();

 private:
  void AddVertex(Vector3 position, Vector3 normal, Color color);

  Occlusion occlusion_;
  Mesh mesh_;
};

}  // namespace engine
