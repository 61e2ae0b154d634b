// The bot's route finder: A* over the road graph from the bike's stretch of
// road to the goal's, turning back or arriving against the lane only when
// that pays, and riding in the right-hand lane.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/AutoplayRoute.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/city/LaneGeometry.h"

namespace {

using app::AutoplayRoute;
using app::RouteRequest;
using engine::Vector3;
using scenes::RoadGraph;

constexpr float kLane = 3.5f;

// A square block of road, 60 m a side: 0 (0,0), 1 (60,0), 2 (60,60), 3 (0,60);
// and node 4 off on its own.
RoadGraph Loop() {
  RoadGraph roads;
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(60, 0, 0), Vector3(60, 0, 60), Vector3(0, 0, 60), Vector3(200, 0, 200)})
    roads.AddNode(p);
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 0}}) roads.AddEdge(a, b, 1, kLane);
  return roads;
}

float FlatDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(AutoplayRouteTest, ShortestPathTakesTheCheapestStartAndEndAndFindsNothingWhereNoRoadLeads) {
  const RoadGraph roads = Loop();
  // From 0 (cost 0) or 1 (cost 100) to 2 (cost 0) or 3 (cost 5): 0 -> 3 costs 65.
  auto path = AutoplayRoute::ShortestPath(roads, {{0, 0}, {1, 100}}, {{2, 0}, {3, 5}}, roads.nodes()[3]);
  EXPECT_EQ(path.nodes, (std::vector<int>{0, 3}));
  EXPECT_FLOAT_EQ(path.cost, 65);
  // A dear end is passed through to a cheap one: 0 -> 1 -> 2 with 2 free beats ending at 1 for 500.
  path = AutoplayRoute::ShortestPath(roads, {{0, 0}}, {{1, 500}, {2, 0}}, roads.nodes()[2]);
  EXPECT_EQ(path.nodes.back(), 2);
  EXPECT_FLOAT_EQ(path.cost, 120);
  EXPECT_TRUE(AutoplayRoute::ShortestPath(roads, {{0, 0}}, {{4, 0}}, roads.nodes()[4]).nodes.empty());
  EXPECT_TRUE(AutoplayRoute::ShortestPath(roads, {{-1, 0}}, {{2, 0}}, roads.nodes()[2]).nodes.empty());
}

TEST(AutoplayRouteTest, ShortestPathCostsWhatTheRoadDistancesSayAcrossTheCity) {
  const scenes::CityLayout city = scenes::GenerateCity();
  const RoadGraph& roads = city.roads;
  const int count = static_cast<int>(roads.nodes().size());
  ASSERT_GT(count, 100);
  for (int from : {0, count / 7, count / 3, count - 1}) {
    const std::vector<float> distance = roads.Distances(from);
    for (int to : {1, count / 2, count / 5 * 4, count - 2}) {
      const auto path = AutoplayRoute::ShortestPath(roads, {{from, 0}}, {{to, 0}}, roads.nodes()[to]);
      ASSERT_FALSE(path.nodes.empty()) << from << " -> " << to;
      EXPECT_NEAR(path.cost, distance[to], 0.01f) << from << " -> " << to;
      float ridden = 0;
      for (size_t k = 0; k + 1 < path.nodes.size(); ++k) {
        const int edge = roads.EdgeBetween(path.nodes[k], path.nodes[k + 1]);
        ASSERT_GE(edge, 0) << "consecutive nodes share a road";
        ridden += roads.EdgeLength(edge);
      }
      EXPECT_NEAR(ridden, path.cost, 0.01f);
      EXPECT_EQ(path.nodes.front(), from);
      EXPECT_EQ(path.nodes.back(), to);
    }
  }
}

struct Choice {
  const char* what;
  Vector3 heading;
  Vector3 goal;
  Vector3 goalHeading;
  Vector3 firstCorner;  // the centre-line node the route turns at first
};

// The bike stands at (30, 0) on the south side of the loop.
TEST(AutoplayRouteTest, PlanTurnsBackOrArrivesAgainstTheLaneOnlyWhenThatIsCheaper) {
  const RoadGraph roads = Loop();
  const Vector3 east(1, 0, 0), west(-1, 0, 0), none(0, 0, 0);
  const std::vector<Choice> choices{
      {"goal round the east corner: ride on", east, {60, 0, 20}, none, {60, 0, 0}},
      {"the same goal facing west: turn back costs more than going on", west, {60, 0, 20}, none, {60, 0, 0}},
      {"north side, lane running west: ride on round the east", east, {30, 0, 60}, west, {60, 0, 0}},
      {"north side, lane running east: turning back beats arriving against it", east, {30, 0, 60}, east, {0, 0, 0}},
  };
  for (const Choice& c : choices) {
    const auto route = AutoplayRoute::Plan(roads, {{30, 0, 0}, c.heading, c.goal, c.goalHeading, false});
    ASSERT_GE(route.size(), 3u) << c.what;
    EXPECT_EQ(route.front(), Vector3(30, 0, 0)) << c.what;
    EXPECT_EQ(route.back(), c.goal) << c.what;
    EXPECT_LT(FlatDistance(route[1], c.firstCorner), 0.01f) << c.what;
  }
}

TEST(AutoplayRouteTest, AGoalAheadOnTheSameStretchIsRiddenStraightAtAndOneBehindIsTurnedBackTo) {
  const RoadGraph roads = Loop();
  auto route = AutoplayRoute::Plan(roads, {{10, 0, 0}, {1, 0, 0}, {40, 0, 0}, {0, 0, 0}, true});
  EXPECT_EQ(route, (std::vector<Vector3>{{10, 0, 0}, {40, 0, 0}}));
  // Behind by 30 m: turning round (30 m + the penalty) beats the loop (210 m).
  route = AutoplayRoute::Plan(roads, {{40, 0, 0}, {1, 0, 0}, {10, 0, 0}, {0, 0, 0}, true});
  EXPECT_EQ(route, (std::vector<Vector3>{{40, 0, 0}, {10, 0, 0}}));
}

TEST(AutoplayRouteTest, TheRouteKeepsToTheInnerLaneOnTheRightOrToTheCentreLineForACourse) {
  const RoadGraph roads = Loop();
  for (bool keepRight : {true, false}) {
    const auto route = AutoplayRoute::Plan(roads, {{30, 0, 0}, {1, 0, 0}, {30, 0, 60}, {-1, 0, 0}, keepRight});
    ASSERT_EQ(route.size(), 4u) << "start, the two corners, the goal";
    const float offset = keepRight ? kLane * 0.5f : 0.0f;
    // Between the corners the bike rides north up the east side: right of it is east.
    for (float t : {0.25f, 0.5f, 0.75f}) {
      const Vector3 p = route[1] + (route[2] - route[1]) * t;
      EXPECT_NEAR(p.x, 60 + offset, 0.01f) << "keepRight " << keepRight;
    }
    EXPECT_NEAR(route[1].z, -offset, 0.01f) << "the first corner, still in the eastbound lane";
    EXPECT_NEAR(route[2].z, 60 + offset, 0.01f) << "the second, already in the westbound lane";
  }
}

TEST(AutoplayRouteTest, WithoutRoadsTheRouteIsStraightAtTheGoal) {
  const auto route = AutoplayRoute::Plan(RoadGraph{}, {{1, 0, 2}, {0, 0, 1}, {5, 0, 9}, {0, 0, 0}, true});
  EXPECT_EQ(route, (std::vector<Vector3>{{1, 0, 2}, {5, 0, 9}}));
}

TEST(AutoplayRouteTest, AlongACourseTheRouteTurnsAtEveryCornerStillAheadAndEndsAtTheGoal) {
  const std::vector<Vector3> course{{0, 0, 0}, {0, 0, 60}, {60, 0, 60}, {60, 0, 120}};
  EXPECT_EQ(AutoplayRoute::AlongCourse(course, {0, 0, 8}, {60, 0, 110}),
            (std::vector<Vector3>{{0, 0, 8}, {0, 0, 60}, {60, 0, 60}, {60, 0, 110}}));
  EXPECT_EQ(AutoplayRoute::AlongCourse(course, {30, 0, 60}, {60, 0, 110}),
            (std::vector<Vector3>{{30, 0, 60}, {60, 0, 60}, {60, 0, 110}}))
      << "past the first corner";
  EXPECT_EQ(AutoplayRoute::AlongCourse(course, {60, 0, 70}, {60, 0, 110}),
            (std::vector<Vector3>{{60, 0, 70}, {60, 0, 110}}))
      << "on the last stretch";
  EXPECT_EQ(AutoplayRoute::AlongCourse({}, {1, 0, 1}, {2, 0, 2}), (std::vector<Vector3>{{1, 0, 1}, {2, 0, 2}}));
}

}  // namespace
