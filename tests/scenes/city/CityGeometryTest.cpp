// The small pieces the city is built from: boxes, poses, customer sites,
// lane offsets, the road graph's searches and the random streams.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/city/CityBox.h"
#include "scenes/city/CityPose.h"
#include "scenes/city/CityRandom.h"
#include "scenes/city/CustomerSite.h"
#include "scenes/city/LaneGeometry.h"
#include "scenes/city/RoadGraph.h"
#include "support/VectorExpect.h"

namespace {

using engine::Vector3;
using scenes::CityBox;
using scenes::CityPose;
using scenes::CustomerSite;
using scenes::RoadGraph;

using testing_support::ExpectNear;

TEST(CityBoxTest, OverlapNeedsSharedVolumeNotJustAFace) {
  const CityBox unit{{0, 0, 0}, {2, 2, 2}};
  const struct {
    Vector3 center;
    bool overlaps;
  } cases[] = {
      {{1.9f, 0, 0}, true},   // shares a 0.1 m slab
      {{2.0f, 0, 0}, false},  // face to face
      {{0, 2.0f, 0}, false},  // stacked on top
      {{1.5f, 1.5f, 1.5f}, true}, {{1.5f, 1.5f, 2.5f}, false},
  };
  for (const auto& c : cases) {
    CityBox other{c.center, {2, 2, 2}};
    EXPECT_EQ(unit.Overlaps(other), c.overlaps) << c.center.x << "," << c.center.y << "," << c.center.z;
    EXPECT_EQ(other.Overlaps(unit), c.overlaps);
  }
  EXPECT_TRUE(unit.Contains(CityBox{{0.5f, 0, 0}, {1, 1, 1}}));
  EXPECT_FALSE(unit.Contains(CityBox{{0.6f, 0, 0}, {1, 1, 1}}));
  EXPECT_FLOAT_EQ(unit.FlatDistance({4, 100, 0}), 3.0f);  // height does not count
}

// A customer template is built once in the figure's own frame and placed
// under a rotated figure; the world site must land where the engine's
// rotation puts those local offsets, on the figure's left, for every heading.
TEST(CustomerSiteTest, WorldSiteMatchesTheTemplateUnderEveryHeading) {
  const float laneWidth = 3.5f;
  for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    CityPose figure{{10, 0, -20}, yaw};
    CustomerSite site = CustomerSite::AtFigure(figure, laneWidth);
    engine::Quaternion rotation = figure.Rotation();
    ExpectNear(site.volume.center, figure.position + rotation * CustomerSite::LocalVolumeCenter(laneWidth));
    ExpectNear(site.handOver.position, figure.position + rotation * CustomerSite::LocalHandOver(laneWidth));
    ExpectNear(rotation * Vector3(0, 0, 1), figure.Forward());
    ExpectNear(rotation * Vector3(1, 0, 0), figure.Right());
    EXPECT_LT(glm::dot(site.handOver.position - figure.position, figure.Right()), 0) << "road on the left";
    EXPECT_TRUE(site.volume.Contains(site.handOver.position + Vector3(0, 0.5f, 0)));
    EXPECT_FALSE(site.volume.Contains(figure.position + Vector3(0, 0.5f, 0)));
    // Long side along the road.
    Vector3 size = site.volume.size;
    float along = std::abs(figure.Forward().x) > 0.5f ? size.x : size.z;
    EXPECT_FLOAT_EQ(along, CustomerSite::kVolumeLength);
  }
}

TEST(CityPoseTest, FacingGivesExactQuarterTurns) {
  const struct {
    Vector3 direction;
    float yaw;
  } cases[] = {{{0, 0, 1}, 0}, {{1, 0, 0}, 90}, {{0, 0, -1}, 180}, {{-1, 0, 0}, 270}, {{0, 5, 3}, 0}};
  for (const auto& c : cases) EXPECT_EQ(CityPose::Facing({}, c.direction).yawDegrees, c.yaw);
}

TEST(LaneGeometryTest, OffsetPathKeepsItsDistanceRoundCorners) {
  // North, then east (a right turn), then north again (a left turn).
  std::vector<Vector3> path{{0, 0, 0}, {0, 0, 20}, {20, 0, 20}, {20, 0, 40}};
  std::vector<Vector3> right = scenes::OffsetPath(path, 2);
  ASSERT_EQ(right.size(), path.size());
  ExpectNear(right[0], {2, 0, 0});
  ExpectNear(right[1], {2, 0, 18});   // inside of the right turn
  ExpectNear(right[2], {22, 0, 18});  // outside of the left turn
  ExpectNear(right[3], {22, 0, 40});
  scenes::RoadEdge avenue{0, 1, 2, 3.5f};
  EXPECT_FLOAT_EQ(scenes::LaneOffset(avenue, 0), 5.25f);  // kerb lane
  EXPECT_FLOAT_EQ(scenes::LaneOffset(avenue, 1), 1.75f);
  EXPECT_FLOAT_EQ(scenes::LaneOffset(avenue, 7), 1.75f);  // no such lane: the innermost
}

// A square 0-1-2-3 with a long way round (0-3 costs 30) and a tail 2-4;
// node 5 is cut off.
class RoadGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10), Vector3(0, 0, 10), Vector3(20, 0, 10),
                      Vector3(100, 0, 100)})
      graph.AddNode(p);
    graph.AddEdge(0, 1, 1, 3.5f);
    graph.AddEdge(1, 2, 1, 3.5f);
    graph.AddEdge(2, 3, 1, 3.5f);
    graph.AddEdge(2, 4, 2, 3.5f);
  }
  RoadGraph graph;
};

TEST_F(RoadGraphTest, PathsFollowRoadsAndStopAtGaps) {
  EXPECT_EQ(graph.Path(0, 4), (std::vector<int>{0, 1, 2, 4}));
  EXPECT_EQ(graph.Path(3, 0), (std::vector<int>{3, 2, 1, 0}));
  EXPECT_FLOAT_EQ(graph.Distances(0)[3], 30.0f);
  EXPECT_TRUE(graph.Path(0, 5).empty());
  EXPECT_TRUE(graph.Path(0, 99).empty());
  EXPECT_FALSE(graph.IsConnected());
  // A closed node blocks the only way through.
  auto withoutNode1 = [](int node) { return node != 1; };
  EXPECT_TRUE(graph.Path(0, 4, withoutNode1).empty());
  EXPECT_EQ(graph.Path(2, 3, withoutNode1), (std::vector<int>{2, 3}));
  EXPECT_EQ(graph.EdgeBetween(2, 4), 3);
  EXPECT_EQ(graph.EdgeBetween(0, 2), -1);
}

TEST_F(RoadGraphTest, CarriagewayIsTheHalfWidthEachSideOfTheCentreLine) {
  EXPECT_EQ(graph.NearestNode({9, 0, 1}), 1);
  RoadGraph::RoadHit hit = graph.NearestEdge({5, 0, 3});
  EXPECT_EQ(hit.edge, 0);
  EXPECT_FLOAT_EQ(hit.distance, 3.0f);
  EXPECT_TRUE(graph.OnCarriageway({5, 0, 3.4f}));
  EXPECT_FALSE(graph.OnCarriageway({5, 0, 3.6f}));
  EXPECT_TRUE(graph.OnCarriageway({15, 0, 16.9f}));  // two lanes each way on 2-4
  EXPECT_FALSE(graph.OnCarriageway({50, 0, 50}));
}

TEST(CityRandomTest, SameSeedSameDrawsAndRangesHoldTheirBounds) {
  scenes::CityRandom a(7), b(7), c(8);
  bool differs = false;
  for (int k = 0; k < 1000; ++k) {
    int drawn = a.Range(-3, 4);
    EXPECT_EQ(drawn, b.Range(-3, 4));
    differs |= drawn != c.Range(-3, 4);
    EXPECT_GE(drawn, -3);
    EXPECT_LT(drawn, 4);
    float f = a.Range(2.0f, 2.5f);
    b.Range(2.0f, 2.5f);
    c.Range(2.0f, 2.5f);
    EXPECT_GE(f, 2.0f);
    EXPECT_LT(f, 2.5f);
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
