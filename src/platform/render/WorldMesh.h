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
// than a bare one.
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
  // What of the fixed part changed since the last TakeFixedChanges.
  struct FixedChanges {
    bool resized = false;  // upload everything
    size_t vertexFrom = 0, vertexTo = 0;  // else these vertices only (empty: none)
    size_t indexFrom = 0, indexTo = 0;    // and these indices
  };
  struct IndexRange {
    uint32_t first = 0, count = 0;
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

  // Empty after ReleaseFixedCopy, until the next change.
  std::span<const WorldVertex> fixedVertices() const { return fixedVertices_; }
  std::span<const uint32_t> fixedIndices() const { return fixedIndices_; }
  // The triangles of mesh number index (placed(index).fixed) in fixedIndices.
  IndexRange FixedTriangles(size_t index) const;
  FixedChanges TakeFixedChanges();
  // Frees the placed copy of the meshes once it is uploaded: the meshes keep
  // their own vertices, and a change to any of them later places them all
  // again (a still town changes only when the scene does).
  void ReleaseFixedCopy();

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
    uint32_t firstVertex = 0, firstIndex = 0;
  };
  void PlaceFixed(Fixed& entry);
  // Before a change: brings the released copy back.
  void RestoreFixedCopy();
  void MarkDirty(const Fixed& entry);

  std::array<PrimitiveMesh, kPrimitiveShapeCount> shapes_;
  std::vector<WorldVertex> vertices_;
  std::vector<Item> items_;
  std::vector<Placed> placed_;

  std::vector<Fixed> fixed_;
  size_t fixedCursor_ = 0;  // entries of fixed_ met again this frame
  std::vector<WorldVertex> fixedVertices_;
  std::vector<uint32_t> fixedIndices_;
  FixedChanges changes_;
  bool copyReleased_ = false;
};

}  // namespace engine
