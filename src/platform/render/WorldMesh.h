// Every placed primitive of a frame as one world-space triangle mesh, built
// on the CPU: a software rasteriser runs its whole vertex pipeline once per
// instance of an instanced draw, so a thousand small placed shapes cost far
// more drawn one by one than as a single list of triangles. Each pass then
// picks its shapes as ranges of indices into the shared vertices.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/render/Frustum.h"
#include "platform/render/PrimitiveMesh.h"

namespace engine {

struct WorldVertex {
  Vector3 position;  // world
  Vector3 normal;    // world, unit length
  uint8_t color[4];  // RGBA, 0..255
};

class WorldMesh {
 public:
  struct Placed {
    BoundingSphere bounds;
    int layer = 0;
    bool seeThrough = false;  // alpha below 1: drawn blended, after the rest
  };

  WorldMesh();

  void Clear();
  // One shape placed by model (scale included) in a colour, on a layer.
  void Add(PrimitiveShape shape, const Matrix4& model, Color color, int layer);

  size_t count() const { return placed_.size(); }
  const Placed& placed(size_t index) const { return placed_[index]; }
  std::span<const WorldVertex> vertices() const { return vertices_; }
  // Appends the triangles of shape number index to indices, counter-clockwise
  // seen from outside in the world (mirrored placements turned back).
  void AppendTriangles(size_t index, std::vector<uint32_t>& indices) const;

 private:
  struct Item {
    PrimitiveShape shape;
    uint32_t firstVertex;
    bool mirrored;  // a negative scale turns the triangles' winding over
  };
  std::array<PrimitiveMesh, kPrimitiveShapeCount> shapes_;
  std::vector<WorldVertex> vertices_;
  std::vector<Item> items_;
  std::vector<Placed> placed_;
};

}  // namespace engine
