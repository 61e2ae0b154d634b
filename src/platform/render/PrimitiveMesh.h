// Triangle meshes of the unit primitive shapes (see MeshRenderer.h), built on
// the CPU once and uploaded by the renderer before the first frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/MeshRenderer.h"

namespace engine {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;  // unit length, pointing out of the surface
};

struct PrimitiveMesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // counter-clockwise triangles seen from outside
};

PrimitiveMesh BuildPrimitiveMesh(PrimitiveShape shape);

}  // namespace engine
