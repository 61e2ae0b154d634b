// What the gameplay rules need from the city, held for the game's seed and
// a few others: every mission and driving test can be played from its start
// by road, nothing solid stands in a trigger volume or on a street, and one
// seed always gives one city.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "scenes/city/CityGenerator.h"
#include "scenes/city/LaneGeometry.h"
#include "state/GameConstants.h"

namespace {

using engine::Vector3;
using scenes::CityBox;
using scenes::CityLayout;
using scenes::CityPose;
using scenes::CustomerSite;
using scenes::RoadGraph;

// "A few metres": the farthest a pose or target may be from a road node.
constexpr float kNearNode = 8.0f;
// Added to a position before asking whether a box contains it, so the point tested is half a metre
// up and not level with the ground.
const Vector3 kKnee{0, 0.5f, 0};  // a point a rider or figure occupies

// Runs each test once per seed. gtest makes a new fixture for each run, so the settings and the
// generated city live in static maps shared by all fixtures, while reach_ starts empty in every
// run.
class CityLayoutTest : public ::testing::TestWithParam<uint32_t> {
 protected:
  static scenes::CityConfig Config(uint32_t seed) {
    scenes::CityConfig config = scenes::GameCityConfig();
    config.seed = seed;
    return config;
  }
  const scenes::CityConfig& config() {
    static std::map<uint32_t, scenes::CityConfig> configs;
    return configs.try_emplace(GetParam(), Config(GetParam())).first->second;
  }
  // Generates the city on the first request for a seed. The lookup comes first because passing
  // GenerateCity straight to emplace would build a city on every call. References stay valid as
  // more seeds arrive, since std::map does not move its entries.
  const CityLayout& city() {
    static std::map<uint32_t, CityLayout> cities;
    auto found = cities.find(GetParam());
    if (found == cities.end()) found = cities.emplace(GetParam(), scenes::GenerateCity(config())).first;
    return found->second;
  }

  bool InsideBuilding(const Vector3& p) {
    return std::any_of(city().buildings.begin(), city().buildings.end(),
                       [&](const CityBox& b) { return b.Contains(p + kKnee); });
  }
  // On the tarmac and a few metres from a node of the road graph.
  ::testing::AssertionResult AtTheRoad(const Vector3& p) {
    const RoadGraph& roads = city().roads;
    // The nearest node always exists however far off the road the point is, so the tarmac is
    // checked separately from the distance to that node.
    if (!roads.OnCarriageway(p)) return ::testing::AssertionFailure() << "off the road at " << p.x << "," << p.z;
    int node = roads.NearestNode(p);
    float d = glm::length(roads.nodes()[node] - p);
    if (d > kNearNode) return ::testing::AssertionFailure() << d << " m from the nearest road node";
    return ::testing::AssertionSuccess();
  }
  // A road from the node nearest `from` to the node nearest `to` that never
  // leaves the play area.
  ::testing::AssertionResult Reachable(const Vector3& from, const Vector3& to) {
    // Both points are snapped to their nearest nodes, so a pass says nothing about how far they
    // lie from a road; AtTheRoad checks that.
    const RoadGraph& roads = city().roads;
    const std::vector<float>& distance = DistancesInsideFrom(roads.NearestNode(from));
    if (distance[roads.NearestNode(to)] < RoadGraph::kUnreachable) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no road from " << from.x << "," << from.z << " to " << to.x << "," << to.z;
  }
  const std::vector<float>& DistancesInsideFrom(int node) {
    // An empty list means this node has not been searched from yet. The reference survives later
    // insertions because std::map keeps its entries in place.
    auto& known = reach_[node];
    if (known.empty()) {
      const CityBox& area = city().playArea;
      const RoadGraph& roads = city().roads;
      // Nodes outside the play area count as closed, so a detour beyond the edge does not make a
      // target reachable.
      known = roads.Distances(node, [&](int n) { return area.Contains(roads.nodes()[n]); });
    }
    return known;
  }
  // Distances to all nodes, keyed by the node the search began at. Many sites are checked from the
  // same few starts, so each start costs one search per test.
  std::map<int, std::vector<float>> reach_;

  std::vector<CustomerSite> AllSites() {
    std::vector<CustomerSite> sites = city().customerSpawns;
    for (const auto& mission : city().missions)
      for (const auto& customer : mission.customers)
        sites.push_back(customer.pickUp), sites.push_back(customer.dropOff);
    return sites;
  }
};

TEST_P(CityLayoutTest, MissionLayoutsHaveAStartAndCustomersGrowingFromOneToFour) {
  const auto& missions = city().missions;
  // The loops below index entries 1 to 19, so a wrong size has to stop the test here.
  ASSERT_EQ(missions.size(), 20u);
  EXPECT_FALSE(missions[0].IsUsed()) << "entry 0 is no mission";
  for (int m = 1; m < 20; ++m) {
    SCOPED_TRACE("mission " + std::to_string(m));
    const auto& mission = missions[m];
    size_t count = mission.customers.size();
    ASSERT_GE(count, 1u);
    ASSERT_LE(count, 4u);
    // From one mission to the next the count may stay or grow by one, so 2, 2, 3 passes while 2, 4
    // and 3, 2 fail. The last two checks of the test pin the ends at 1 and 4.
    if (m > 1) {
      size_t before = missions[m - 1].customers.size();
      EXPECT_TRUE(count == before || count == before + 1) << before << " then " << count;
    }
    EXPECT_TRUE(AtTheRoad(mission.start.position));
    // Compared exactly, with no tolerance: the return target must equal the first customer's
    // pick-up hand-over point.
    EXPECT_EQ(mission.returnTarget, mission.customers[0].pickUp.handOver.position);
    for (const auto& customer : mission.customers) {
      EXPECT_TRUE(customer.pickUp.volume.Contains(customer.pickUp.handOver.position + kKnee));
      EXPECT_TRUE(customer.dropOff.volume.Contains(customer.dropOff.handOver.position + kKnee));
    }
  }
  EXPECT_EQ(missions[1].customers.size(), 1u);
  EXPECT_EQ(missions[19].customers.size(), 4u);
}

TEST_P(CityLayoutTest, NoBuildingOverlapsATriggerVolumeOrAStreet) {
  // Gathers everything a building must stay out of, the trigger volumes first and then the streets
  // with their sidewalks, so that one pass over the buildings checks them all.
  std::vector<CityBox> keepClear = city().TriggerVolumes();
  ASSERT_FALSE(keepClear.empty());
  // The sidewalks belong to the street.
  for (const auto& segment : city().segments)
    keepClear.push_back(segment.carriageway.GrownFlat(config().sidewalkWidth));
  for (const auto& junction : city().junctions) keepClear.push_back(junction.square.GrownFlat(config().sidewalkWidth));
  // Street-level boxes are flat; give them a rider's height.
  for (CityBox& box : keepClear) box.size.y = std::max(box.size.y, 2.0f), box.center.y = box.size.y * 0.5f;
  // The boxes now stand on y = 0 and reach at least 2 m up. A flat box at ground level would at
  // best touch a building's base, and touching faces do not count as an overlap. All overlaps are
  // counted, but only the first five are printed.
  int overlaps = 0;
  for (const CityBox& building : city().buildings)
    for (const CityBox& clear : keepClear)
      if (building.Overlaps(clear) && ++overlaps <= 5)
        ADD_FAILURE() << "building at " << building.center.x << "," << building.center.z << " overlaps a box at "
                      << clear.center.x << "," << clear.center.z;
  EXPECT_EQ(overlaps, 0);
  // Without a lower bound, a town with no buildings would pass the overlap check.
  EXPECT_GT(city().buildings.size(), 200u);
}

TEST_P(CityLayoutTest, EveryTargetIsReachableByRoadFromTheStart) {
  for (int m = 1; m < 20; ++m) {
    SCOPED_TRACE("mission " + std::to_string(m));
    const auto& mission = city().missions[m];
    // The call leaves the bike at one of the start points, any of them.
    std::vector<Vector3> starts{mission.start.position};
    // Each target is tried from the mission's own start and from all the bike starts, because the
    // ride can begin at any of them.
    for (const CityPose& start : city().bikeStarts) starts.push_back(start.position);
    for (const auto& customer : mission.customers)
      for (const CustomerSite* site : {&customer.pickUp, &customer.dropOff}) {
        EXPECT_TRUE(AtTheRoad(site->handOver.position));
        for (const Vector3& start : starts) EXPECT_TRUE(Reachable(start, site->handOver.position));
      }
  }
  // Entry 0 is unused, so the driving tests count from 1 as the missions do.
  for (int t = 1; t < 4; ++t) {
    SCOPED_TRACE("driving test " + std::to_string(t));
    const auto& test = city().drivingTests[t];
    ASSERT_TRUE(test.IsUsed());
    EXPECT_TRUE(AtTheRoad(test.start.position));
    EXPECT_TRUE(AtTheRoad(test.finishPose.position));
    EXPECT_TRUE(Reachable(test.start.position, test.finishPose.position));
  }
  for (const CustomerSite& spawn : city().customerSpawns) {
    EXPECT_TRUE(AtTheRoad(spawn.handOver.position));
    // Only the first bike start is tried here; the test that the road network is one piece covers
    // the links to the others.
    EXPECT_TRUE(Reachable(city().bikeStarts[0].position, spawn.handOver.position));
  }
}

TEST_P(CityLayoutTest, EveryPoseAndBoxIsInsideThePlayArea) {
  const CityBox& area = city().playArea;
  std::vector<Vector3> points;
  for (const CityPose& pose : city().bikeStarts) points.push_back(pose.position);
  for (const CustomerSite& site : AllSites())
    points.push_back(site.figure.position), points.push_back(site.handOver.position);
  // Unlike the driving tests below, missions are not filtered by IsUsed, so the positions in the
  // unused entry 0 have to lie in the play area as well.
  for (const auto& mission : city().missions)
    points.push_back(mission.start.position), points.push_back(mission.returnTarget);
  for (const auto& test : city().drivingTests)
    if (test.IsUsed()) points.push_back(test.start.position), points.push_back(test.finishPose.position);
  for (const Vector3& p : city().roads.nodes()) points.push_back(p);
  for (const Vector3& p : points) EXPECT_TRUE(area.Contains(p + kKnee)) << p.x << "," << p.z;
  std::vector<CityBox> boxes = city().TriggerVolumes();
  boxes.insert(boxes.end(), city().buildings.begin(), city().buildings.end());
  for (const auto& segment : city().segments) boxes.push_back(segment.carriageway);
  // The whole box must fit, not just its centre. A box whose face lies exactly on the area's edge
  // still counts as inside.
  for (const CityBox& box : boxes) EXPECT_TRUE(area.Contains(box)) << box.center.x << "," << box.center.z;
  // The ground reaches past the edge, so a rider leaving is seen riding out.
  EXPECT_EQ(city().ground.Max().y, 0.0f);
  EXPECT_GT(city().ground.size.x, area.size.x);
  EXPECT_GT(city().ground.size.z, area.size.z);
  // Big enough that traffic 150 m behind the rider is cleared.
  EXPECT_GT(area.size.x, 4 * 150.0f);
}

TEST_P(CityLayoutTest, CustomersWaitOnTheSidewalkFacingAlongTheRoad) {
  for (const CustomerSite& site : AllSites()) {
    const Vector3 figure = site.figure.position;
    EXPECT_FALSE(city().roads.OnCarriageway(figure)) << figure.x << "," << figure.z;
    EXPECT_FALSE(InsideBuilding(figure)) << figure.x << "," << figure.z;
    // Equality on floats holds here because headings are exact quarter turns: fmod(270, 90) is
    // exactly 0, while a heading of 45 would leave 45.
    EXPECT_EQ(std::fmod(site.figure.yawDegrees, 90.0f), 0.0f);
    const scenes::RoadEdge& edge = city().roads.edges()[site.edge];
    Vector3 along = scenes::FlatDirection(city().roads.nodes()[edge.a], city().roads.nodes()[edge.b]);
    // The absolute value accepts a figure facing either way along its edge, from a to b or from b
    // to a; one facing across the road gives 0.
    EXPECT_NEAR(std::abs(glm::dot(along, site.figure.Forward())), 1.0f, 1e-5f) << "facing along its road";
    EXPECT_EQ(site.handOver.yawDegrees, site.figure.yawDegrees);
  }
}

TEST_P(CityLayoutTest, NoRiderStartsInsideAVolumeAndAMissionsVolumesStayApart) {
  std::vector<CityBox> volumes = city().TriggerVolumes();
  // A bike may stand at any start point when a mission begins, so all starts are checked against
  // the volumes of all missions. Otherwise a trigger could already hold the rider before the ride
  // starts.
  for (const CityPose& start : city().bikeStarts)
    for (const auto& mission : city().missions)
      for (const auto& customer : mission.customers) {
        EXPECT_FALSE(customer.pickUp.volume.Contains(start.position + kKnee));
        EXPECT_FALSE(customer.dropOff.volume.Contains(start.position + kKnee));
      }
  for (const CityPose& start : city().bikeStarts)
    for (const CustomerSite& spawn : city().customerSpawns) EXPECT_FALSE(spawn.volume.Contains(start.position + kKnee));
  for (int m = 1; m < 20; ++m) {
    std::vector<CityBox> own;
    for (const auto& customer : city().missions[m].customers)
      own.push_back(customer.pickUp.volume), own.push_back(customer.dropOff.volume);
    // Starting b after a compares each pair once and no box with itself. Four customers give 8
    // boxes and 28 pairs.
    for (size_t a = 0; a < own.size(); ++a) {
      EXPECT_FALSE(own[a].Contains(city().missions[m].start.position + kKnee)) << "mission " << m;
      for (size_t b = a + 1; b < own.size(); ++b) EXPECT_FALSE(own[a].Overlaps(own[b])) << "mission " << m;
    }
  }
}

// Riding the whole tour at the town pace, from the start point farthest
// from the first customer, with the parking and hand-over at every stop.
TEST_P(CityLayoutTest, EveryMissionTourFitsItsCountdown) {
  const RoadGraph& roads = city().roads;
  auto nodeOf = [&](const CustomerSite& site) { return roads.NearestNode(site.handOver.position); };
  for (int m = 1; m < 20; ++m) {
    const auto& mission = city().missions[m];
    // Stops are listed in riding order, pick-up then drop-off, customer by customer, so
    // neighbouring entries are the legs of the tour.
    std::vector<int> stops;
    for (const auto& customer : mission.customers)
      stops.push_back(nodeOf(customer.pickUp)), stops.push_back(nodeOf(customer.dropOff));
    float metres = 0;
    // Keeps the longest approach to the first pick-up, so the countdown must suffice from the
    // worst start point.
    for (const CityPose& start : city().bikeStarts)
      metres = std::max(metres, roads.Distances(roads.NearestNode(start.position))[stops[0]]);
    for (size_t k = 0; k + 1 < stops.size(); ++k) {
      float leg = roads.Distances(stops[k])[stops[k + 1]];
      // Also keeps legs from being trivially short: two stops sharing a node would give a leg of
      // 0.
      EXPECT_GE(leg, config().minLeg) << "mission " << m << " leg " << k + 1;
      metres += leg;
    }
    // For example, 3000 m at 10 m/s with 4 stops of 15 s would come to 300 + 60 = 360 seconds.
    float seconds = metres / config().riderSpeed + stops.size() * config().stopSeconds;
    // missionsTime counts from 0 and missions from 1, so mission 1 reads entry 0.
    EXPECT_LE(seconds, GameConstants::missionsTime[m - 1]) << "mission " << m << ": " << metres << " m";
  }
}

TEST_P(CityLayoutTest, RoadNetworkIsOnePieceWithoutDeadEnds) {
  const RoadGraph& roads = city().roads;
  EXPECT_TRUE(roads.IsConnected());
  const int lines = config().blocksPerSide + 1;
  // A town of N blocks a side has N + 1 street lines in each of two directions, each cut into N
  // stretches. With 3 blocks that is 2 * 4 * 3 = 24, from which the closed streets are taken.
  const int stretches = 2 * lines * (lines - 1);
  EXPECT_EQ(static_cast<int>(city().segments.size()), stretches - config().closedStreets)
      << "plazas where streets were";
  // At least two edges at each node means a car can leave a junction by another road than the one
  // it came on.
  for (int node = 0; node < static_cast<int>(roads.nodes().size()); ++node) EXPECT_GE(roads.EdgesAt(node).size(), 2u);
  // A closed street leaves T-junctions, never a bare corner inside the town.
  int corners = 0;
  for (const auto& junction : city().junctions) corners += roads.EdgesAt(junction.node).size() == 2;
  // The four are the outer corners of the town. Closing a street that ends at a T-junction would
  // leave a node with two edges and raise the count.
  EXPECT_EQ(corners, 4);
}

TEST_P(CityLayoutTest, CarRoutesAreClosedLoopsInTheRightHandLanes) {
  const RoadGraph& roads = city().roads;
  ASSERT_GE(city().carRoutes.size(), 2u + config().carLoops / 2);
  for (const auto& route : city().carRoutes) {
    // Waypoint k belongs to node k, and the index wraps with % n, so the leg from the last node
    // back to the first is checked like the others.
    const size_t n = route.nodes.size();
    ASSERT_EQ(route.waypoints.size(), n);
    ASSERT_GE(n, 4u);
    for (size_t k = 0; k < n; ++k) {
      int a = route.nodes[k], b = route.nodes[(k + 1) % n];
      int edge = roads.EdgeBetween(a, b);
      ASSERT_GE(edge, 0) << "route leaves the roads";
      // Midway along each leg the car keeps right of the centre line, on the tarmac.
      Vector3 road = (roads.nodes()[a] + roads.nodes()[b]) * 0.5f;
      // Midpoints are compared because waypoints are shifted along the road at corners as well as
      // sideways. The dot product then keeps only the sideways part, positive on the right and
      // negative in the oncoming lanes.
      Vector3 car = (route.waypoints[k] + route.waypoints[(k + 1) % n]) * 0.5f;
      float right = glm::dot(car - road, scenes::RightOf(roads.nodes()[b] - roads.nodes()[a]));
      EXPECT_GT(right, 0.5f);
      EXPECT_LT(right, roads.edges()[edge].HalfWidth());
    }
  }
}

TEST_P(CityLayoutTest, PedestrianLoopsStayOnTheSidewalks) {
  EXPECT_EQ(city().pedestrianLoops.size(), city().blocks.size());
  for (const auto& loop : city().pedestrianLoops) {
    const CityBox& lot = city().blocks[loop.block].lot;
    std::vector<CityBox> nearby;
    // Leaves out distant buildings to keep the sampling below cheap. The limit reaches well past
    // the lot: for one of 40 by 40 m it is 80 m from the centre, while the corners are about 28 m
    // away.
    for (const CityBox& b : city().buildings)
      if (b.FlatDistance(lot.center) < lot.size.x + lot.size.z) nearby.push_back(b);
    const size_t n = loop.waypoints.size();
    ASSERT_GE(n, 4u);
    for (size_t k = 0; k < n; ++k) {
      Vector3 a = loop.waypoints[k], b = loop.waypoints[(k + 1) % n];
      for (Vector3 p : {a, (a + b) * 0.5f}) ASSERT_FALSE(city().roads.OnCarriageway(p)) << p.x << "," << p.z;
      // Walks each side in tenths of its length, so a building cutting across between two
      // waypoints is found too, not only one standing on a waypoint.
      for (float t = 0; t < 1; t += 0.1f) {
        Vector3 p = a + (b - a) * t;
        for (const CityBox& building : nearby) ASSERT_FALSE(building.Contains(p + kKnee)) << p.x << "," << p.z;
      }
    }
  }
}

TEST_P(CityLayoutTest, DrivingCoursesAreLinedOnBothSidesAndClearDownTheMiddle) {
  const auto& tests = city().drivingTests;
  ASSERT_EQ(tests.size(), 4u);
  EXPECT_FALSE(tests[0].IsUsed());
  for (int t = 1; t < 4; ++t) {
    SCOPED_TRACE("driving test " + std::to_string(t));
    const auto& test = tests[t];
    ASSERT_GE(test.course.size(), 2u);
    if (t > 1) {
      EXPECT_GT(test.course.size(), tests[t - 1].course.size()) << "more turns";
      EXPECT_LT(test.laneWidth, tests[t - 1].laneWidth) << "a narrower lane";
    }
    // The farthest a lining hurdle may be from the centre line: half the lane, plus a hurdle's
    // thickness, plus the allowed gap. A 4 m lane with 0.5 m for each of the others gives 3 m.
    const float reach = test.laneWidth * 0.5f + config().hurdleThickness + config().hurdleGap;
    for (size_t k = 0; k + 1 < test.course.size(); ++k) {
      Vector3 a = test.course[k], b = test.course[k + 1], along = scenes::FlatDirection(a, b);
      float length = glm::length(b - a);
      // Steps down the centre line every half metre, checking at each point that the lane is clear
      // and noting on which sides a hurdle is near.
      for (float s = 0; s <= length; s += 0.5f) {
        Vector3 p = a + along * s;
        bool left = false, right = false;
        for (const CityBox& hurdle : test.hurdles) {
          float d = hurdle.FlatDistance(p);
          // The millimetre of tolerance absorbs float rounding for hurdles standing exactly on the
          // lane's edge.
          ASSERT_GE(d, test.laneWidth * 0.5f - 1e-3f) << "hurdle in the lane at " << p.x << "," << p.z;
          float side = glm::dot(hurdle.center - p, scenes::RightOf(along));
          // The conditional picks which flag to set: a hurdle whose centre lies right of the
          // direction of travel marks the right side, otherwise the left. Hurdles farther than
          // reach mark neither.
          if (d <= reach) (side > 0 ? right : left) = true;
        }
        // Beside a corner the lining belongs to the next leg.
        bool nearCorner = s < test.laneWidth || s > length - test.laneWidth;
        // On a 20 m leg with a 4 m lane, the lining is required from 4 m to 16 m. The clear-lane
        // check above still applies over the full length.
        if (!nearCorner) {
          EXPECT_TRUE(left && right) << "gap in the lining at " << p.x << "," << p.z;
        }
      }
    }
    for (const CityBox& hurdle : test.hurdles) {
      EXPECT_FALSE(hurdle.Overlaps(test.finish));
      EXPECT_FALSE(hurdle.Contains(test.start.position + kKnee));
    }
    EXPECT_TRUE(test.finish.Contains(test.finishPose.position + kKnee));
    EXPECT_FALSE(test.finish.Contains(test.start.position + kKnee));
    // A dot product of 1 means the bike starts facing straight down the first leg.
    EXPECT_NEAR(glm::dot(test.start.Forward(), scenes::FlatDirection(test.course[0], test.course[1])), 1.0f, 1e-5f);
  }
}

// Runs all the tests above for the game's own seed and four others, so a rule that holds only by
// luck of one layout is likely to show.
INSTANTIATE_TEST_SUITE_P(Seeds, CityLayoutTest, ::testing::Values(scenes::kCitySeed, 1u, 7u, 42u, 987654321u));

TEST(CityGeneratorTest, OneSeedGivesOneCityAndAnotherSeedAnother) {
  scenes::CityConfig config = scenes::GameCityConfig();
  CityLayout first = scenes::GenerateCity(config);
  // Calls the generator afresh instead of using the fixture's stored city, so the comparison is
  // between two separate runs.
  EXPECT_TRUE(first == scenes::GenerateCity(config));
  // Only the seed changes, so the differences below come from the random draws and not from the
  // settings.
  config.seed += 1;
  CityLayout other = scenes::GenerateCity(config);
  EXPECT_NE(first.buildings, other.buildings);
  EXPECT_FALSE(first.missions == other.missions);
  EXPECT_EQ(first.playArea, other.playArea) << "the town's extent is a setting, not chance";
}

}  // namespace
