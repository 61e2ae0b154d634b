// The frame's world mesh (WorldMesh) in GPU buffers: the primitives'
// vertices uploaded once a frame, the meshes' fixed part only where it
// changed, each pass drawing its own lists of triangles out of them.
#pragma once

#include <cstdint>
#include <span>

#include "platform/render/WorldMesh.h"

namespace engine {

class GpuMesh {
 public:
  GpuMesh();
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void UploadVertices(std::span<const WorldVertex> vertices);
  // The world mesh's fixed part, as much of it as changes says, placed a
  // batch at a time (no copy of the whole is made).
  void UploadFixed(const WorldMesh& world, const WorldMesh::FixedChanges& changes);
  // With the bound program, whose attribute slots are the scene shader's:
  // 0 position, 1 normal, 2 colour.
  void Draw(std::span<const uint32_t> triangles);
  // Triangles of the fixed part (indices into its vertices).
  void DrawFixed(std::span<const uint32_t> triangles);

 private:
  struct Buffers {
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
  };
  static Buffers MakeBuffers();
  static void Delete(Buffers& buffers);
  static void DrawFrom(const Buffers& buffers, std::span<const uint32_t> triangles);

  Buffers frame_, fixed_;
};

}  // namespace engine
