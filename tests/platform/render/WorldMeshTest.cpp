// The frame's placed shapes as one world-space mesh: positions, normals and
// colours as the instances place them, and triangles that still face out.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "platform/render/WorldMesh.h"

namespace engine {
namespace {

// How far each triangle's own turn agrees with its vertices' normals: +1 when
// every triangle is counter-clockwise seen from outside.
float WorstFacing(const WorldMesh& mesh, size_t index) {
  // The indices AppendTriangles gives point into mesh.vertices(), which all the shapes share, so
  // they are used as they are.
  std::vector<uint32_t> triangles;
  mesh.AppendTriangles(index, triangles);
  float worst = 1;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const WorldVertex& a = mesh.vertices()[triangles[i]];
    const WorldVertex& b = mesh.vertices()[triangles[i + 1]];
    const WorldVertex& c = mesh.vertices()[triangles[i + 2]];
    const Vector3 turn = glm::cross(b.position - a.position, c.position - a.position);
    // A triangle squeezed to a line or point has no turn to judge, and normalizing a zero vector
    // would give no usable number.
    if (glm::length(turn) < 1e-6f) continue;
    // The three vertex normals together give the face's outward direction; their sum is
    // normalized, so its length doesn't matter.
    const Vector3 normal = a.normal.Unpacked() + b.normal.Unpacked() + c.normal.Unpacked();
    worst = std::min(worst, glm::dot(glm::normalize(turn), glm::normalize(normal)));
  }
  // One triangle the wrong way round pulls the result below zero. A shape without triangles would
  // give 1, the starting value.
  return worst;
}

TEST(WorldMeshTest, PlacesEachShapeInTheWorldWithItsColourAndOutwardNormals) {
  WorldMesh mesh;
  // The scale applies first, then the move. The unit cube reaches half a unit each way, so x is 10
  // +- 2, y is 1 +- 1 and z is -4 +- 0.5.
  const Matrix4 model = glm::translate(Matrix4(1), Vector3(10, 1, -4)) * glm::scale(Matrix4(1), Vector3(4, 2, 1));
  mesh.Add(PrimitiveShape::Cube, model, {1, 0.5f, 0, 0.5f}, 7);
  ASSERT_EQ(mesh.count(), 1u);
  Vector3 low(1e9f), high(-1e9f);
  for (const WorldVertex& v : mesh.vertices()) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
    // The model stretches each axis differently, and the normals must still come out at length 1;
    // the tolerance is for packing.
    EXPECT_NEAR(glm::length(v.normal.Unpacked()), 1, 2e-3f) << "packed in 4 bytes";
    EXPECT_EQ(v.color[0], 255);
    // 0.5 * 255 = 127.5, rounded up to 128.
    EXPECT_EQ(v.color[1], 128);
    EXPECT_EQ(v.color[3], 128);
  }
  EXPECT_NEAR(low.x, 8, 1e-5f);
  EXPECT_NEAR(high.x, 12, 1e-5f);
  EXPECT_NEAR(low.y, 0, 1e-5f);
  EXPECT_NEAR(high.z, -3.5f, 1e-5f);
  EXPECT_EQ(mesh.placed(0).layer, 7);
  // The alpha of 0.5 is what makes it see-through; the layer is the 7 handed to Add.
  EXPECT_TRUE(mesh.placed(0).seeThrough);
  EXPECT_GT(WorstFacing(mesh, 0), 0.99f);
}

TEST(WorldMeshTest, AMirroredOrSquashedPlacementStillFacesOut) {
  WorldMesh mesh;
  // A negative scale on one axis turns every triangle inside out, so the order of its corners has
  // to be reversed for it to face out again.
  mesh.Add(PrimitiveShape::Sphere, glm::scale(Matrix4(1), Vector3(-2, 1, 1)), {}, 0);
  mesh.Add(PrimitiveShape::Cylinder, glm::scale(Matrix4(1), Vector3(6, 0.2f, 6)), {}, 0);
  mesh.Add(PrimitiveShape::Cube, Matrix4(1), {}, 0);
  // Much looser than the cube's 0.99: the normals of a rounded shape's vertices differ from those
  // of its flat triangles. A reversed triangle would still fall below zero.
  EXPECT_GT(WorstFacing(mesh, 0), 0.2f) << "mirrored";
  EXPECT_GT(WorstFacing(mesh, 1), 0.2f) << "squashed";
  std::vector<uint32_t> cube;
  mesh.AppendTriangles(2, cube);
  // The cube was added last, so its vertices are the tail of the shared array, and a smaller index
  // would reach into the cylinder or the sphere.
  for (uint32_t index : cube)
    EXPECT_GE(index, mesh.vertices().size() - BuildPrimitiveMesh(PrimitiveShape::Cube).vertices.size())
        << "the cube's own vertices";
  EXPECT_FALSE(mesh.placed(2).seeThrough);
}

// A right triangle in the x-y plane facing +z, coloured grey.
std::shared_ptr<const Mesh> Triangle() {
  auto mesh = std::make_shared<Mesh>();
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)})
    mesh->vertices.push_back({p, PackedNormal(Vector3(0, 0, 1)), {200, 100, 50, 255}});
  // Counter-clockwise seen from +z, so the turn agrees with the vertices' normals.
  mesh->indices = {0, 1, 2};
  // Runs once the vertices are in, since the bounds come from them.
  mesh->UpdateBounds();
  return mesh;
}

// One whole frame: Clear, an Add for each mesh, then FinishFrame, after which the fixed part can
// be read. A mesh listed twice becomes two entries. The tint halves green, and the layer is 3.
void Frame(WorldMesh& world, const std::vector<std::shared_ptr<const Mesh>>& meshes, const Matrix4& model) {
  world.Clear();
  for (const auto& mesh : meshes) world.Add(mesh, model, {1, 0.5f, 1, 1}, 3);
  world.FinishFrame();
}

// The fixed part as an upload places it, all at once.
std::vector<WorldVertex> PlacedFixed(const WorldMesh& world) {
  std::vector<WorldVertex> placed;
  // With the full vertex count as the limit, a single call reaches the last entry.
  world.PlaceFixed(0, world.fixedEntryCount(), world.fixedVertexCount(), placed);
  return placed;
}

std::vector<uint32_t> FixedTriangles(const WorldMesh& world, size_t index) {
  std::vector<uint32_t> triangles;
  world.AppendFixedTriangles(index, triangles);
  return triangles;
}

TEST(WorldMeshTest, AMeshIsPlacedOnceTintedAndKeptWhileItStaysPut) {
  WorldMesh world;
  const auto mesh = Triangle();
  const Matrix4 model = glm::translate(Matrix4(1), Vector3(5, 0, 0));
  Frame(world, {mesh, mesh}, model);
  ASSERT_EQ(world.count(), 2u);
  EXPECT_TRUE(world.placed(1).fixed);
  EXPECT_EQ(world.placed(1).layer, 3);
  EXPECT_TRUE(world.vertices().empty()) << "meshes stay out of the per-frame vertices";
  ASSERT_EQ(world.fixedVertexCount(), 6u);
  const std::vector<WorldVertex> placed = PlacedFixed(world);
  ASSERT_EQ(placed.size(), 6u);
  // Entry 1 starts at vertex 3, so vertex 4 is its second corner: (1, 0, 0) moved by 5.
  EXPECT_NEAR(placed[4].position.x, 6, 1e-5f);
  EXPECT_EQ(placed[4].color[0], 200);
  // The mesh's own green of 100 times the tint's 0.5; red stays at 200 * 1.
  EXPECT_EQ(placed[4].color[1], 50) << "tinted by the renderer's colour";
  EXPECT_EQ(placed[4].normal, PackedNormal(Vector3(0, 0, 1)));
  EXPECT_EQ(FixedTriangles(world, 1), (std::vector<uint32_t>{3, 4, 5})) << "indices point at the entry's own vertices";
  // The triangle spans x 0..1, so its middle is 0.5, moved by 5.
  EXPECT_NEAR(world.placed(0).bounds.center.x, 5.5f, 1e-5f);
  EXPECT_TRUE(world.TakeFixedChanges().resized);

  Frame(world, {mesh, mesh}, model);
  // The same meshes, matrix, colour and layer as the frame before leave both ranges empty.
  const WorldMesh::FixedChanges still = world.TakeFixedChanges();
  EXPECT_FALSE(still.resized);
  EXPECT_EQ(still.entryTo, still.entryFrom) << "nothing to upload again";
  EXPECT_EQ(still.vertexTo, still.vertexFrom);
}

TEST(WorldMeshTest, AMovedMeshIsPlacedAgainInItsOwnRangeAndADroppedOneLetGo) {
  WorldMesh world;
  const auto mesh = Triangle();
  Frame(world, {mesh, mesh}, Matrix4(1));
  // Taking the changes also clears them; left in place, the first frame's would be mixed with
  // those of the move.
  world.TakeFixedChanges();
  world.Clear();
  world.Add(mesh, Matrix4(1), {1, 0.5f, 1, 1}, 3);
  world.Add(mesh, glm::scale(Matrix4(1), Vector3(-1, 1, 1)), {1, 0.5f, 1, 1}, 3);  // mirrored
  world.FinishFrame();
  const WorldMesh::FixedChanges moved = world.TakeFixedChanges();
  EXPECT_FALSE(moved.resized);
  // The ranges leave out their end: entry 1 alone, with vertices 3, 4 and 5.
  EXPECT_EQ(moved.entryFrom, 1u);
  EXPECT_EQ(moved.entryTo, 2u);
  EXPECT_EQ(moved.vertexFrom, 3u);
  EXPECT_EQ(moved.vertexTo, 6u);
  std::vector<WorldVertex> second;
  // Returns the entry to go on from, here 2, the end. The vertices land at the start of the vector
  // and not at their place in the fixed part, so second[1] is entry 1's middle corner.
  EXPECT_EQ(world.PlaceFixed(moved.entryFrom, moved.entryTo, 100, second), 2u);
  ASSERT_EQ(second.size(), 3u);
  EXPECT_NEAR(second[1].position.x, -1, 1e-5f);
  // Mirrored, the triangle's turn is reversed so it still faces its normal.
  const std::vector<WorldVertex> v = PlacedFixed(world);
  const std::vector<uint32_t> i = FixedTriangles(world, 1);
  ASSERT_EQ(i.size(), 3u);
  const Vector3 turn = glm::cross(v[i[1]].position - v[i[0]].position, v[i[2]].position - v[i[0]].position);
  EXPECT_GT(glm::dot(turn, v[i[0]].normal.Unpacked()), 0);

  Frame(world, {mesh}, Matrix4(1));
  // Losing an entry changes the size of the fixed part, so no range of changes would do.
  EXPECT_TRUE(world.TakeFixedChanges().resized);
  EXPECT_EQ(world.fixedVertexCount(), 3u);
  EXPECT_EQ(world.fixedEntryCount(), 1u);
}

// No placed copy is kept: whatever the upload asks for (a change, or all of
// it again) is placed afresh from the meshes' own vertices.
TEST(WorldMeshTest, AChangeIsPlacedFromItsMeshAndTheRestCanBePlacedAgainAsItWas) {
  WorldMesh world;
  const auto mesh = Triangle();
  Frame(world, {mesh, mesh}, Matrix4(1));
  // Taken before the move, to compare with what is placed after it.
  const std::vector<WorldVertex> before = PlacedFixed(world);
  world.TakeFixedChanges();

  world.Clear();
  world.Add(mesh, Matrix4(1), {1, 0.5f, 1, 1}, 3);
  world.Add(mesh, glm::translate(Matrix4(1), Vector3(0, 2, 0)), {1, 0.5f, 1, 1}, 3);
  world.FinishFrame();
  const WorldMesh::FixedChanges moved = world.TakeFixedChanges();
  EXPECT_FALSE(moved.resized) << "only the moved mesh goes up again";
  EXPECT_EQ(moved.entryFrom, 1u);
  const std::vector<WorldVertex> after = PlacedFixed(world);
  ASSERT_EQ(after.size(), 6u);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(after[k].position, before[k].position) << "the first, placed again as it was";
    EXPECT_EQ(after[k].normal, before[k].normal);
  }
  // Vertex 5 is entry 1's third corner, (0, 1, 0), raised by 2.
  EXPECT_NEAR(after[5].position.y, 3, 1e-5f) << "the second, moved";
}

TEST(WorldMeshTest, AnUploadPlacesWholeMeshesABatchAtATime) {
  WorldMesh world;
  const auto mesh = Triangle();
  Frame(world, {mesh, mesh, mesh}, Matrix4(1));
  // Starts with 50 old vertices, so the sizes checked below also show that each call replaces what
  // was there.
  std::vector<WorldVertex> batch(50);
  struct Case {
    size_t first, maxVertices, next, placed;
  };
  // A mesh has 3 vertices: a limit of 6 takes two, and 5 only one, as none is split. A limit of 1
  // still places one whole mesh, or an upload would never move on. Starting at the end places
  // nothing.
  for (const Case& c : {Case{0, 6, 2, 6}, Case{0, 5, 1, 3}, Case{0, 1, 1, 3}, Case{1, 100, 3, 6}, Case{3, 100, 3, 0}}) {
    EXPECT_EQ(world.PlaceFixed(c.first, world.fixedEntryCount(), c.maxVertices, batch), c.next)
        << "from " << c.first << ", up to " << c.maxVertices;
    EXPECT_EQ(batch.size(), c.placed) << "from " << c.first << ", up to " << c.maxVertices;
  }
  EXPECT_EQ(world.FixedVertex(2), 6u);
  // One past the last entry is allowed and gives the total vertex count.
  EXPECT_EQ(world.FixedVertex(3), 9u);
}

}  // namespace
}  // namespace engine
