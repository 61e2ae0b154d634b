// The sidewalks' furniture stands where nothing moves or waits: off every
// carriageway and junction, clear of the walkers' line round every block, of
// every trigger volume and waiting customer and of the buildings, on some
// block's pavement; and the same seed places it the same way. (Walkers keep
// to the straight line between their loop's corners.)
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "scenes/city/CityGenerator.h"

namespace {

using engine::Vector3;
using scenes::CityBox;
using scenes::CityLayout;
using scenes::StreetItem;
using scenes::StreetItemKind;
using scenes::ReachAcross;

// The larger half size stands for the item in every direction: half sizes of 0.3 and 0.9 count as
// 0.9, however the item is turned.
float Reach(const StreetItem& item) { return std::max(item.halfDepth, item.halfLength); }

using scenes::FlatDistanceToSegment;

// Runs every test once per seed, so the rules must hold for more than the one city the game uses.
class StreetFurnitureTest : public ::testing::TestWithParam<uint32_t> {
 protected:
  const CityLayout& city() {
    // Each seed's city is generated once and shared by the tests that follow. A std::map never
    // moves its elements on insertion, so references returned earlier stay valid as more seeds are
    // added.
    static std::map<uint32_t, CityLayout> cities;
    auto found = cities.find(GetParam());
    if (found == cities.end()) {
      scenes::CityConfig config = scenes::GameCityConfig();
      config.seed = GetParam();
      found = cities.emplace(GetParam(), scenes::GenerateCity(config)).first;
    }
    return found->second;
  }
};

TEST_P(StreetFurnitureTest, LampsAndTreesLineTheKerbs) {
  // Reading a kind that never occurred inserts a zero, so a missing kind fails its comparison like
  // any other low count.
  std::map<StreetItemKind, int> count;
  for (const StreetItem& item : city().furniture) ++count[item.kind];
  // The limits scale with the town and are strict: ten blocks need at least 31 lamps and 21 trees.
  EXPECT_GT(count[StreetItemKind::Lamp], 3 * static_cast<int>(city().blocks.size()));
  EXPECT_GT(count[StreetItemKind::Tree], 2 * static_cast<int>(city().blocks.size()));
  EXPECT_GT(count[StreetItemKind::Bench], 0);
}

TEST_P(StreetFurnitureTest, NothingStandsOnTheRoads) {
  for (const StreetItem& item : city().furniture) {
    // Distance is measured from the road's centre line to the item's centre, so half the width and
    // the item's reach are both added: 4 and 0.5 would require 4.5.
    for (const scenes::RoadEdge& edge : city().roads.edges())
      ASSERT_GE(FlatDistanceToSegment(item.position, city().roads.nodes()[edge.a], city().roads.nodes()[edge.b]),
                edge.HalfWidth() + Reach(item))
          << "on the carriageway at " << item.position.x << "," << item.position.z;
    for (const scenes::RoadJunction& junction : city().junctions)
      ASSERT_GE(junction.square.FlatDistance(item.position), Reach(item)) << "in a junction";
  }
}

TEST_P(StreetFurnitureTest, WalkersVolumesCustomersAndBuildingsKeepTheirRoom) {
  const std::vector<CityBox> volumes = city().TriggerVolumes();
  // Gathers everyone who waits: the free customer spawns and both ends of each mission ride,
  // whether or not they would be shown at the same time.
  std::vector<Vector3> figures;
  for (const scenes::CustomerSite& site : city().customerSpawns) figures.push_back(site.figure.position);
  for (const scenes::MissionLayout& mission : city().missions)
    for (const scenes::MissionCustomer& customer : mission.customers)
      for (const scenes::CustomerSite* site : {&customer.pickUp, &customer.dropOff})
        figures.push_back(site->figure.position);
  for (const StreetItem& item : city().furniture) {
    SCOPED_TRACE(::testing::Message() << "item at " << item.position.x << "," << item.position.z);
    for (const scenes::PedestrianLoop& loop : city().pedestrianLoops)
      for (size_t k = 0; k < loop.waypoints.size(); ++k) {
        const Vector3& a = loop.waypoints[k];
        // The remainder closes the loop: with four waypoints, the last leg runs from waypoint 3
        // back to waypoint 0.
        const Vector3& b = loop.waypoints[(k + 1) % loop.waypoints.size()];
        // ReachAcross is given the direction of the leg, so the room required can depend on how
        // the item lies to the walkers' line; the checks below use the larger half size instead.
        ASSERT_GE(FlatDistanceToSegment(item.position, a, b), ReachAcross(item, b - a) + scenes::kWalkerClearance)
            << "in the walkers' way";
      }
    for (const CityBox& volume : volumes)
      ASSERT_GE(volume.FlatDistance(item.position), Reach(item) + scenes::kVolumeClearance) << "by a volume";
    // A segment whose two ends are the same point turns the helper into a plain distance to the
    // figure.
    for (const Vector3& figure : figures)
      ASSERT_GE(FlatDistanceToSegment(item.position, figure, figure), Reach(item) + scenes::kVolumeClearance)
          << "by a customer";
    // Only the item's centre is tested here, and strictly: a centre on a wall has distance 0 and
    // fails.
    for (const CityBox& building : city().buildings) ASSERT_GT(building.FlatDistance(item.position), 0) << "in a building";
    // Growing the lot by the sidewalk's width takes in the pavement around it, and distance 0
    // means the item's centre lies within. One matching block is enough.
    const bool onABlock = std::any_of(city().blocks.begin(), city().blocks.end(), [&](const scenes::CityBlock& block) {
      return block.lot.GrownFlat(city().sidewalkWidth).FlatDistance(item.position) == 0;
    });
    ASSERT_TRUE(onABlock) << "off the pavements";
  }
}

TEST_P(StreetFurnitureTest, TheSameSeedPlacesTheSameFurniture) {
  // Generates the city anew, because asking city() twice would only compare the cached layout with
  // itself.
  scenes::CityConfig config = scenes::GameCityConfig();
  config.seed = GetParam();
  EXPECT_EQ(scenes::GenerateCity(config).furniture, city().furniture);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StreetFurnitureTest, ::testing::Values(scenes::kCitySeed, 1u, 42u));

}  // namespace
