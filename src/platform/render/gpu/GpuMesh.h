// The frame's world mesh (WorldMesh) in GPU buffers: its vertices uploaded
// once a frame, each pass drawing its own list of triangles out of them.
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
  // With the bound program, whose attribute slots are the scene shader's:
  // 0 position, 1 normal, 2 colour.
  void Draw(std::span<const uint32_t> triangles);

 private:
  unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
};

}  // namespace engine
