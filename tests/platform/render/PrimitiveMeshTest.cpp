#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "platform/render/PrimitiveMesh.h"

namespace engine {
namespace {

struct ShapeCase {
  PrimitiveShape shape;
  const char* name;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveMeshTest, FillsTheUnitSizeAroundTheOrigin) {
  const PrimitiveMesh mesh = BuildPrimitiveMesh(GetParam().shape);
  Vector3 low(1e9f), high(-1e9f);
  for (const auto& v : mesh.vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  const Vector3 size = MeshRenderer::UnitSize(GetParam().shape);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(high[axis] - low[axis], size[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(high[axis] + low[axis], 0, 1e-4f) << "axis " << axis;
  }
}

// Every triangle is wound the same way round, facing the way its vertex
// normals point (outwards), and indexes real vertices.
TEST_P(PrimitiveMeshTest, TrianglesFaceTheirNormals) {
  const PrimitiveMesh mesh = BuildPrimitiveMesh(GetParam().shape);
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
  for (const auto& v : mesh.vertices) EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
  size_t faced = 0, degenerate = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto& a = mesh.vertices[mesh.indices[i]];
    const auto& b = mesh.vertices[mesh.indices[i + 1]];
    const auto& c = mesh.vertices[mesh.indices[i + 2]];
    const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::length2(face) < 1e-12f) {
      ++degenerate;  // a pole's zero-width sliver
      continue;
    }
    if (glm::dot(face, a.normal + b.normal + c.normal) > 0) ++faced;
  }
  EXPECT_EQ(faced + degenerate, mesh.indices.size() / 3);
  EXPECT_LT(degenerate, mesh.indices.size() / 6);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest,
                         ::testing::Values(ShapeCase{PrimitiveShape::Cube, "Cube"},
                                           ShapeCase{PrimitiveShape::Sphere, "Sphere"},
                                           ShapeCase{PrimitiveShape::Capsule, "Capsule"},
                                           ShapeCase{PrimitiveShape::Cylinder, "Cylinder"},
                                           ShapeCase{PrimitiveShape::Plane, "Plane"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
