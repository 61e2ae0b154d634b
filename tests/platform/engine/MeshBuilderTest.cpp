// The mesh builder's solids: closed (every edge met by exactly one other
// triangle, the other way round), wound to face out along their normals,
// enclosing the volume they should, with the bounds they span, and shaded
// darker at their foot.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <tuple>

#include "platform/engine/MeshBuilder.h"

namespace engine {
namespace {

using Key = std::tuple<long, long, long>;

// Rounding to whole thousandths makes corners that were computed separately compare equal and
// usable as map keys: 0.5 becomes 500, and so does 0.5000001.
Key Quantised(const Vector3& p) {
  return {std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000)};
}

// Directed edges that no triangle walks back the other way.
int OpenEdges(const Mesh& mesh) {
  // Each triangle side first looks for the same side walked the other way and cancels against it;
  // otherwise it waits here under its own direction. Two triangles walking a side the same way
  // never cancel, so a flipped triangle shows up as well as a hole.
  std::map<std::pair<Key, Key>, int> edges;
  for (size_t i = 0; i < mesh.indices.size(); i += 3)
    for (int k = 0; k < 3; ++k) {
      const Key a = Quantised(mesh.vertices[mesh.indices[i + k]].position);
      const Key b = Quantised(mesh.vertices[mesh.indices[i + (k + 1) % 3]].position);
      // A side whose ends round to the same point has no direction and could never find a partner,
      // so counting it would report a gap that is not there.
      if (a == b) continue;
      auto reverse = edges.find({b, a});
      // The decrement happens inside the condition. If the count stays above zero, the second test
      // fails too, so the edge is neither erased nor added again.
      if (reverse != edges.end() && --reverse->second == 0)
        edges.erase(reverse);
      else if (reverse == edges.end())
        ++edges[{a, b}];
    }
  int open = 0;
  for (const auto& [edge, count] : edges) open += count;
  return open;
}

// Sums the signed volumes of the tetrahedra that the triangles form with the origin. On a closed
// mesh the parts outside the solid cancel, wherever the origin lies; a mesh wound inwards gives
// the same size with a minus sign.
float EnclosedVolume(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vector3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                  c = mesh.vertices[mesh.indices[i + 2]].position;
    volume += glm::dot(a, glm::cross(b, c)) / 6;
  }
  return volume;
}

// A regular polygon is cut into `sides` triangles with two edges of length `radius` and the angle
// 2π / sides between them. Six sides at 0.5 give 3 * 0.25 * 0.866, about 0.65.
float PolygonArea(int sides, float radius) {
  return sides / 2.0f * radius * radius * std::sin(2 * std::numbers::pi_v<float> / sides);
}

struct SolidCase {
  const char* name;
  std::function<void(MeshBuilder&)> build;
  float volume;
  Vector3 low, high;
};

class MeshBuilderSolidTest : public ::testing::TestWithParam<SolidCase> {};

TEST_P(MeshBuilderSolidTest, IsClosedFacesOutAndSpansItsBounds) {
  MeshBuilder builder;
  GetParam().build(builder);
  const auto mesh = builder.Build();
  // These checks stop the test at once, because the loops below step by three and index the
  // vertices without looking.
  ASSERT_FALSE(mesh->indices.empty());
  ASSERT_EQ(mesh->indices.size() % 3, 0u);
  for (uint32_t index : mesh->indices) ASSERT_LT(index, mesh->vertices.size());
  EXPECT_EQ(OpenEdges(*mesh), 0) << "closed";
  for (size_t i = 0; i < mesh->indices.size(); i += 3) {
    const ColoredVertex& a = mesh->vertices[mesh->indices[i]];
    const ColoredVertex& b = mesh->vertices[mesh->indices[i + 1]];
    const ColoredVertex& c = mesh->vertices[mesh->indices[i + 2]];
    // The cross product points to the side from which the corners run counter-clockwise. The limit
    // of 0.999 allows about 2.5 degrees, room for the packed normal's rounding. A triangle without
    // area gives NaN here and fails the comparison.
    const Vector3 turn = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
    EXPECT_GT(glm::dot(turn, glm::normalize(a.normal.Unpacked())), 0.999f)
        << "triangle " << i / 3 << " faces its flat normal";
    EXPECT_EQ(a.normal, b.normal);
    EXPECT_EQ(a.normal, c.normal);
  }
  // A solid wound inside out would give the negative volume, -24 for the box, and fail although
  // its size is right.
  EXPECT_NEAR(EnclosedVolume(*mesh), GetParam().volume, GetParam().volume * 1e-3f) << "outward";
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(mesh->boundsMin[axis], GetParam().low[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(mesh->boundsMax[axis], GetParam().high[axis], 1e-4f) << "axis " << axis;
  }
}

const Color kGrey{0.8f, 0.8f, 0.8f, 1};

// The gables add walls and roof: 4 * 2 * 3 + 4 * 2 * 2 / 2 = 32, with eaves at 3 and the ridge at
// 5. The hexagon's bounds also fix its turn: corners lie on the x axis at the full 0.5, while z
// reaches only 0.433.
INSTANTIATE_TEST_SUITE_P(
    Solids, MeshBuilderSolidTest,
    ::testing::Values(
        SolidCase{"Box", [](MeshBuilder& b) { b.Box({1, 0, 2}, {3, 3, 6}, kGrey); }, 24, {1, 0, 2}, {3, 3, 6}},
        SolidCase{"GableAlongX",
                  [](MeshBuilder& b) { b.Gable({0, 0, 0}, {4, 5, 2}, 3, true, kGrey, kGrey); }, 4 * 2 * 3 + 4 * 2 * 2 / 2.0f,
                  {0, 0, 0}, {4, 5, 2}},
        SolidCase{"GableAlongZ",
                  [](MeshBuilder& b) { b.Gable({0, 1, 0}, {2, 4, 6}, 2, false, kGrey, kGrey); }, 2 * 6 * 1 + 2 * 6 * 2 / 2.0f,
                  {0, 1, 0}, {2, 4, 6}},
        SolidCase{"HexagonalCylinder", [](MeshBuilder& b) { b.Cylinder({1, 0, 1}, 0.5f, 4, 6, kGrey, kGrey); },
                  PolygonArea(6, 0.5f) * 4, {0.5f, 0, 1 - 0.5f * std::sqrt(3.0f) / 2}, {1.5f, 4, 1 + 0.5f * std::sqrt(3.0f) / 2}},
        SolidCase{"OctagonalCone", [](MeshBuilder& b) { b.Cone({0, 2, 0}, 2, 3, 8, kGrey); },
                  PolygonArea(8, 2) * 3 / 3, {-2, 2, -2}, {2, 5, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshBuilderTest, TheFootOfAWallIsDarkenedAndTheTopIsNot) {
  // Full darkening leaves 0.65 of white, 165.75, stored as 166. The wall's corners lie at height
  // 0, fully darkened, and at 1, where the reach ends.
  MeshBuilder builder({.groundY = 0, .reach = 1, .footDarkening = 0.35f, .undersideDarkening = 0.35f});
  builder.Quad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, -1}, {1, 1, 1, 1});
  builder.Box({0, 5, 0}, {1, 6, 1}, {1, 1, 1, 1});
  const auto mesh = builder.Build();
  for (int k = 0; k < 4; ++k) {
    const ColoredVertex& v = mesh->vertices[k];
    EXPECT_EQ(v.color[0], v.position.y < 0.5f ? 166 : 255) << "at height " << v.position.y;
    EXPECT_EQ(v.color[3], 255) << "alpha stays";
  }
  // The quad was added first and holds vertices 0 to 3. The box starts at height 5, beyond the
  // foot's reach, so only the underside darkening can show on it.
  for (size_t k = 4; k < mesh->vertices.size(); ++k) {
    const ColoredVertex& v = mesh->vertices[k];
    EXPECT_EQ(v.color[0], v.normal.Unpacked().y < -0.5f ? 166 : 255) << "a floating box's underside only";
  }
}

TEST(MeshBuilderTest, SkippedFacesAreLeftOutAndBuildStartsAfresh) {
  MeshBuilder builder;
  // Leaving out two of six faces keeps four walls of 4 vertices and 2 triangles: 16 and 8.
  builder.Box({0, 0, 0}, {1, 1, 1}, kGrey, kGrey, MeshBuilder::kBottom | MeshBuilder::kTop);
  EXPECT_EQ(builder.vertexCount(), 16u);
  const auto walls = builder.Build();
  EXPECT_EQ(walls->triangleCount(), 8u);
  for (const ColoredVertex& v : walls->vertices) EXPECT_EQ(v.normal.Unpacked().y, 0);
  EXPECT_TRUE(builder.empty());
  EXPECT_TRUE(builder.Build()->vertices.empty());
}

// The town's meshes stay for the whole level: what grew while building is
// not kept as spare room.
TEST(MeshBuilderTest, BuildKeepsNoRoomLeftOverFromGrowing) {
  MeshBuilder builder;
  // Storage that doubles from 24 vertices is exactly full at 32 boxes, 768 vertices; the 33rd
  // forces it to grow and leaves spare room to trim.
  for (int k = 0; k < 33; ++k) builder.Box({0, 0, k * 2.0f}, {1, 1, k * 2.0f + 1}, kGrey);
  const auto mesh = builder.Build();
  ASSERT_EQ(mesh->vertices.size(), 33u * 24);
  EXPECT_EQ(mesh->vertices.capacity(), mesh->vertices.size());
  EXPECT_EQ(mesh->indices.capacity(), mesh->indices.size());
}

}  // namespace
}  // namespace engine
