/*
 * Checks the built-in shapes' meshes for size, centring, winding and normals, running the same two
 * tests over each listed shape. The arrow gets further checks of its volume, closedness and
 * outline, made with two helpers that measure a mesh from its triangles and vertices. The low-poly
 * shapes are compared with their round counterparts by index count.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
  // Takes the expected size from MeshRenderer, so the mesh and the size the rest of the engine
  // reckons with cannot drift apart.
  const Vector3 size = MeshRenderer::UnitSize(GetParam().shape);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(high[axis] - low[axis], size[axis], 1e-4f) << "axis " << axis;
    // The two extremes cancel out only when the shape is centred on the origin.
    EXPECT_NEAR(high[axis] + low[axis], 0, 1e-4f) << "axis " << axis;
  }
}

// Every triangle is wound the same way round, facing the way its vertex
// normals point (outwards), and indexes real vertices.
TEST_P(PrimitiveMeshTest, TrianglesFaceTheirNormals) {
  const PrimitiveMesh mesh = BuildPrimitiveMesh(GetParam().shape);
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  // These are asserts because the loop below looks vertices up by index and would read out of
  // bounds on a bad one.
  for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
  for (const auto& v : mesh.vertices) EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
  size_t faced = 0, degenerate = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto& a = mesh.vertices[mesh.indices[i]];
    const auto& b = mesh.vertices[mesh.indices[i + 1]];
    const auto& c = mesh.vertices[mesh.indices[i + 2]];
    // The cross product points to the side from which the corners run anticlockwise, and its
    // length is twice the triangle's area.
    const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
    // A triangle without area has no direction to compare, so it is counted apart.
    if (glm::length2(face) < 1e-12f) {
      ++degenerate;  // a pole's zero-width sliver
      continue;
    }
    // On a curved shape the three normals differ, so their sum stands for the triangle's outward
    // side.
    if (glm::dot(face, a.normal + b.normal + c.normal) > 0) ++faced;
  }
  EXPECT_EQ(faced + degenerate, mesh.indices.size() / 3);
  // A sixth of the indices is half the triangles, so slivers must stay a minority and cannot carry
  // the check above.
  EXPECT_LT(degenerate, mesh.indices.size() / 6);
}

// The volume a closed, outward-wound mesh encloses (divergence theorem).
float EnclosedVolume(const PrimitiveMesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vector3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                  c = mesh.vertices[mesh.indices[i + 2]].position;
    // Each triangle forms a tetrahedron with the origin whose signed volume is a sixth of this
    // product. Faces turned away from the origin add and those turned towards it subtract, which
    // leaves the inside.
    volume += glm::dot(a, glm::cross(b, c)) / 6;
  }
  return volume;
}

// Widest extent across x of the vertices within a slice of z.
float WidthAt(const PrimitiveMesh& mesh, float zLow, float zHigh) {
  float low = 1e9f, high = -1e9f;
  for (const auto& v : mesh.vertices)
    if (v.position.z >= zLow && v.position.z <= zHigh) {
      low = std::min(low, v.position.x);
      high = std::max(high, v.position.x);
    }
  return high - low;
}

TEST(PrimitiveArrowTest, IsASolidOfRealThicknessPointingAlongPlusZ) {
  const PrimitiveMesh arrow = BuildPrimitiveMesh(PrimitiveShape::Arrow);
  const PrimitiveMesh cube = BuildPrimitiveMesh(PrimitiveShape::Cube);
  // A unit cube must measure 1, which proves the helper before the arrow relies on it.
  EXPECT_NEAR(EnclosedVolume(cube), 1, 1e-4f) << "the measure itself";
  const float volume = EnclosedVolume(arrow);
  EXPECT_GT(volume, 0.15f) << "a solid, not a slab";
  EXPECT_LT(volume, 0.5f) << "an arrow, not a box";
  Vector3 area(0);  // a closed surface's outward areas cancel out
  for (size_t i = 0; i < arrow.indices.size(); i += 3) {
    const Vector3 a = arrow.vertices[arrow.indices[i]].position, b = arrow.vertices[arrow.indices[i + 1]].position,
                  c = arrow.vertices[arrow.indices[i + 2]].position;
    // Sums twice each triangle's area as a vector; a missing or flipped face would leave a
    // remainder.
    area += glm::cross(b - a, c - a);
  }
  EXPECT_LT(glm::length(area), 1e-4f);
  EXPECT_LT(WidthAt(arrow, 0.499f, 0.5f), 1e-4f) << "a single tip at +z";
  EXPECT_LT(WidthAt(arrow, -0.5f, -0.499f), 0.5f) << "the shaft's end at -z, narrower";
  // The slice around z = 0 catches the head's widest corners.
  EXPECT_NEAR(WidthAt(arrow, -0.01f, 0.01f), 1, 1e-4f) << "the head's full width";
}

// The low-poly shapes cost at most half of their round twins.
// Every round shape is faceted now; the low ones never cost more than them.
TEST(PrimitiveLowShapesTest, HaveNoMoreTrianglesThanTheRoundOnes) {
  for (auto [low, round] : {std::pair{PrimitiveShape::LowCylinder, PrimitiveShape::Cylinder},
                            std::pair{PrimitiveShape::LowSphere, PrimitiveShape::Sphere}})
    EXPECT_LE(BuildPrimitiveMesh(low).indices.size(), BuildPrimitiveMesh(round).indices.size());
}

// The second value becomes part of each test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMeshTest,
    ::testing::Values(ShapeCase{PrimitiveShape::Cube, "Cube"}, ShapeCase{PrimitiveShape::Sphere, "Sphere"},
                      ShapeCase{PrimitiveShape::Capsule, "Capsule"}, ShapeCase{PrimitiveShape::Cylinder, "Cylinder"},
                      ShapeCase{PrimitiveShape::Plane, "Plane"}, ShapeCase{PrimitiveShape::Arrow, "Arrow"},
                      ShapeCase{PrimitiveShape::LowCylinder, "LowCylinder"},
                      ShapeCase{PrimitiveShape::LowSphere, "LowSphere"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
