// Every placed shape of a frame as world-space triangle meshes, built on the
// CPU: a software rasteriser runs its whole vertex pipeline once per
// instance of an instanced draw, so a thousand small placed shapes cost far
// more drawn one by one than as a single list of triangles. Each pass then
// picks its shapes as ranges of indices into the shared vertices.
//
// Primitive shapes are placed afresh every frame (they are small and most
// of them move). Meshes (MeshRenderer::mesh) are kept from frame to frame in
// a fixed part of their own: a mesh placed where it was last frame costs
// nothing but a comparison, so a detailed still town costs no more a frame
// than a bare one. The fixed part's vertices live only where they are drawn
// from (the GPU): an upload places the meshes it sends from their own
// vertices, a batch at a time, and keeps no copy.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/render/Frustum.h"
#include "platform/render/PrimitiveMesh.h"

namespace engine {

using WorldVertex = ColoredVertex;

class WorldMesh {
 public:
  struct Placed {
    BoundingSphere bounds;
    int layer = 0;
    bool seeThrough = false;  // alpha below 1: drawn blended, after the rest
    bool fixed = false;       // a mesh, in the fixed part
    bool castsShadows = true;
    float drawDistance = 0;  // from the eye; 0: no limit
    bool glow = false;       // unlit, and little fog: what the player must find
  };
  // What of the fixed part changed since the last TakeFixedChanges: whole
  // meshes, as entries in the order they were added.
  struct FixedChanges {
    bool resized = false;                 // upload everything
    size_t entryFrom = 0, entryTo = 0;    // else these entries only (empty: none)
    size_t vertexFrom = 0, vertexTo = 0;  // which take these vertices
  };

  WorldMesh();

  // Starts a frame: forgets the primitives, and walks the meshes anew.
  void Clear();
  // One shape placed by model (scale included) in a colour, on a layer.
  void Add(PrimitiveShape shape, const Matrix4& model, Color color, int layer);
  // A mesh placed by model, its vertex colours tinted by color.
  void Add(const std::shared_ptr<const Mesh>& mesh, const Matrix4& model, Color color, int layer);
  // Limits and looks of the shape or mesh added last (see MeshRenderer).
  void LimitLast(float drawDistance, bool castsShadows, bool glow = false);
  // Ends a frame's adding: meshes not added again since Clear are let go.
  void FinishFrame();

  size_t count() const { return placed_.size(); }
  const Placed& placed(size_t index) const { return placed_[index]; }
  std::span<const WorldVertex> vertices() const { return vertices_; }
  // Appends the triangles of primitive number index to indices, counter-clockwise
  // seen from outside in the world (mirrored placements turned back).
  void AppendTriangles(size_t index, std::vector<uint32_t>& indices) const;

  size_t fixedEntryCount() const { return fixed_.size(); }
  size_t fixedVertexCount() const { return FixedVertex(fixed_.size()); }
  // The fixed part's vertex where entry `entry` starts (the count of them
  // for the entry after the last).
  size_t FixedVertex(size_t entry) const;
  // Places the entries from `first` (before `end`) into out, replacing what
  // it held: as many as maxVertices holds, and always one. Returns the entry
  // after the last one placed; out goes at FixedVertex(first).
  size_t PlaceFixed(size_t first, size_t end, size_t maxVertices, std::vector<WorldVertex>& out) const;
  // Appends the triangles of mesh number index (placed(index).fixed) as
  // indices into the fixed part's vertices, facing out as AppendTriangles'.
  void AppendFixedTriangles(size_t index, std::vector<uint32_t>& indices) const;
  FixedChanges TakeFixedChanges();

 private:
  struct Item {
    PrimitiveShape shape;
    uint32_t first;  // vertex (primitive) or fixed entry (mesh)
    bool mirrored;   // a negative scale turns the triangles' winding over
  };
  struct Fixed {
    std::shared_ptr<const Mesh> mesh;
    Matrix4 model;
    Color color;
    BoundingSphere bounds;
    uint32_t firstVertex = 0;
  };
  static void PlaceEntry(const Fixed& entry, WorldVertex* out);
  void SetFixedPlace(Fixed& entry, const Matrix4& model, Color color);
  void DropFixedFrom(size_t entry);
  void MarkDirty(size_t entry);

  std::array<PrimitiveMesh, kPrimitiveShapeCount> shapes_;
  std::vector<WorldVertex> vertices_;
  std::vector<Item> items_;
  std::vector<Placed> placed_;

  std::vector<Fixed> fixed_;
  size_t fixedCursor_ = 0;  // entries of fixed_ met again this frame
  FixedChanges changes_;
};

}  // namespace engine
