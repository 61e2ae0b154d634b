// The harbour on the town's north edge: it only adds to the town (every
// street, route, mission and test is what it was without it), its quay road
// is part of the road graph and inside the play area, and the sea begins at
// the play area's edge, where the ground stops.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/city/CityGenerator.h"

namespace {

using scenes::CityBox;
using scenes::CityLayout;
using scenes::RoadGraph;

// Holds two cities from one seed that differ only in the waterfront switch, so any difference
// between them comes from the harbour. Both are generated again for each test.
class WaterfrontTest : public ::testing::TestWithParam<uint32_t> {
 protected:
  static CityLayout Generate(uint32_t seed, bool waterfront) {
    scenes::CityConfig config = scenes::GameCityConfig();
    config.seed = seed;
    config.waterfront = waterfront;
    return scenes::GenerateCity(config);
  }
  const CityLayout with = Generate(GetParam(), true);
  const CityLayout without = Generate(GetParam(), false);
};

TEST_P(WaterfrontTest, TheTownIsWhatItWasWithoutTheHarbour) {
  // Without these two checks, a switch that did nothing would give two identical cities and let
  // every comparison below pass.
  ASSERT_TRUE(with.waterfront.IsUsed());
  ASSERT_FALSE(without.waterfront.IsUsed());
  EXPECT_EQ(with.playArea, without.playArea);
  EXPECT_EQ(with.segments, without.segments);
  EXPECT_EQ(with.junctions, without.junctions);
  EXPECT_EQ(with.blocks, without.blocks);
  EXPECT_EQ(with.buildings, without.buildings);
  EXPECT_EQ(with.carRoutes, without.carRoutes);
  EXPECT_EQ(with.pedestrianLoops, without.pedestrianLoops);
  EXPECT_EQ(with.bikeStarts, without.bikeStarts);
  EXPECT_EQ(with.bikeStartsTurned, without.bikeStartsTurned);
  EXPECT_EQ(with.customerSpawns, without.customerSpawns);
  EXPECT_TRUE(with.missions == without.missions);
  EXPECT_TRUE(with.drivingTests == without.drivingTests);
  EXPECT_EQ(with.furniture, without.furniture);
  // The graph only grows: the town's nodes and edges keep their numbers.
  const RoadGraph &grown = with.roads, &town = without.roads;
  // These are fatal because std::equal below gets no end for the grown lists: it reads as many
  // elements as the town has, which must exist.
  ASSERT_GT(grown.nodes().size(), town.nodes().size());
  ASSERT_GT(grown.edges().size(), town.edges().size());
  // New nodes and edges may only be appended. Routes and road segments refer to them by index, so
  // one inserted in the middle would shift those after it.
  EXPECT_TRUE(std::equal(town.nodes().begin(), town.nodes().end(), grown.nodes().begin()));
  EXPECT_TRUE(std::equal(town.edges().begin(), town.edges().end(), grown.edges().begin()));
  // The ground is cut back on the north side only.
  EXPECT_EQ(with.ground.Min(), without.ground.Min());
  EXPECT_EQ(with.ground.Max().x, without.ground.Max().x);
  EXPECT_LT(with.ground.Max().z, without.ground.Max().z);
}

TEST_P(WaterfrontTest, TheQuayRoadIsRiddenFromTheTownAndNeverEndsBlind) {
  const RoadGraph& roads = with.roads;
  EXPECT_TRUE(roads.IsConnected());
  // The filter admits only nodes inside the play area, so a quay node counts as reached only if
  // the way there never leaves it.
  const std::vector<float> distance = roads.Distances(roads.NearestNode(with.bikeStarts[0].position),
                                                      [&](int n) { return with.playArea.Contains(roads.nodes()[n]); });
  for (const scenes::RoadSegment& road : with.waterfront.roads) {
    EXPECT_TRUE(with.playArea.Contains(road.carriageway)) << road.carriageway.center.x << "," << road.carriageway.center.z;
    // A road is a chain in which n edges join n + 1 nodes, which also keeps nodes[k + 1] within
    // range in the loop.
    ASSERT_EQ(road.edges.size() + 1, road.nodes.size());
    for (size_t k = 0; k < road.edges.size(); ++k) {
      const scenes::RoadEdge& edge = roads.edges()[road.edges[k]];
      // An edge may be stored in either direction, so the smaller and larger ends are compared: an
      // edge from 7 to 3 matches the nodes 3 and 7.
      EXPECT_EQ(std::min(edge.a, edge.b), std::min(road.nodes[k], road.nodes[k + 1]));
      EXPECT_EQ(std::max(edge.a, edge.b), std::max(road.nodes[k], road.nodes[k + 1]));
    }
    for (int node : road.nodes) {
      EXPECT_LT(distance[node], RoadGraph::kUnreachable) << "node " << node;
      // Two edges let a rider arrive by one and leave by the other, without turning round.
      EXPECT_GE(roads.EdgesAt(node).size(), 2u) << "a dead end at node " << node;
      EXPECT_TRUE(roads.OnCarriageway(roads.nodes()[node]));
    }
  }
  // Never a shortcut: the town's own distances stay as they were.
  const RoadGraph& town = without.roads;
  const int from = town.NearestNode(without.bikeStarts[0].position);
  // No filter this time, so the whole graph may be used. The start index is valid in both because
  // the town's nodes keep their numbers.
  const std::vector<float> before = town.Distances(from), after = roads.Distances(from);
  // Stops at the town's node count, as the added nodes have no earlier distance to compare. A
  // smaller value afterwards would mean the quay road had opened a shorter way.
  for (size_t node = 0; node < before.size(); ++node) EXPECT_FLOAT_EQ(after[node], before[node]) << node;
}

TEST_P(WaterfrontTest, TheSeaBeginsAtThePlayAreasEdgeBelowTheQuay) {
  const scenes::Waterfront& front = with.waterfront;
  const float edge = with.playArea.Max().z;
  EXPECT_EQ(with.ground.Max().z, edge);
  EXPECT_FLOAT_EQ(front.quay.Max().z, edge);
  EXPECT_EQ(front.quay.Max().y, 0.0f) << "the walk at street level";
  EXPECT_FLOAT_EQ(front.sea.Min().z, edge);
  EXPECT_FLOAT_EQ(front.sea.Max().y, front.waterLine);
  EXPECT_LT(front.waterLine, 0.0f);
  // The sea must be at least as wide as the ground at both ends, or a gap would show beside it.
  EXPECT_LE(front.sea.Min().x, with.ground.Min().x);
  EXPECT_GE(front.sea.Max().x, with.ground.Max().x);
  // With z growing to the north, the order is road, quay, sea: no carriageway may reach past the
  // quay's town side.
  for (const scenes::RoadSegment& road : front.roads) EXPECT_LE(road.carriageway.Max().z, front.quay.Min().z);
  for (const scenes::StreetItem& item : front.furniture) {
    // The negative growth shrinks the quay, so an item's centre must lie inside it with a margin
    // and not on the edge.
    EXPECT_TRUE(front.quay.GrownFlat(-0.1f).FlatDistance(item.position) == 0) << item.position.x;
    EXPECT_FALSE(with.roads.OnCarriageway(item.position)) << item.position.x;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WaterfrontTest, ::testing::Values(scenes::kCitySeed, 7u, 987654321u));

}  // namespace
