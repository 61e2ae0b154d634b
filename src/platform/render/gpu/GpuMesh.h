// One primitive mesh in GPU buffers, drawn instanced: each instance brings
// its model matrix and colour (see SceneRenderer).
#pragma once

#include <span>

#include "platform/render/PrimitiveMesh.h"

namespace engine {

struct MeshInstance {
  Matrix4 model;
  Color color;
};

class GpuMesh {
 public:
  explicit GpuMesh(const PrimitiveMesh& mesh);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  // With the bound program, whose attribute slots match the scene shader's.
  void DrawInstances(std::span<const MeshInstance> instances);

 private:
  unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, instanceBuffer_ = 0;
  int indexCount_ = 0;
};

}  // namespace engine
