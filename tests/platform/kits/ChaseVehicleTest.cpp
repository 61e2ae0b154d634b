#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/kits/KitFixture.h"
#include "platform/kits/RoadNetwork.h"
#include "platform/kits/TrafficManager.h"
#include "platform/kits/Vehicle.h"

namespace engine {
namespace {

using kittest::Distance;

// A town of 3 x 3 blocks on a 40 m grid. Each block has a car loop round it
// in the lane 3 m in from the grid line, and a building filling the block
// from 6 m in: a car that keeps to the loops never enters a building.
constexpr float kGrid = 40;
constexpr int kBlocks = 3;
constexpr float kLane = 3;
constexpr float kBuildingInset = 6;

GameObject* BlockLoop(int i, int j) {
  GameObject* loop = GameObject::Create("Loop");
  const float x0 = i * kGrid + kLane, x1 = (i + 1) * kGrid - kLane;
  const float z0 = j * kGrid + kLane, z1 = (j + 1) * kGrid - kLane;
  for (const Vector3& corner : {Vector3(x0, 0, z0), Vector3(x1, 0, z0), Vector3(x1, 0, z1), Vector3(x0, 0, z1)})
    GameObject::Create("Point", loop)->transform()->SetPosition(corner);
  return loop;
}

bool InsideABuilding(const Vector3& at) {
  for (int i = 0; i < kBlocks; ++i)
    for (int j = 0; j < kBlocks; ++j) {
      const float x0 = i * kGrid + kBuildingInset, x1 = (i + 1) * kGrid - kBuildingInset;
      const float z0 = j * kGrid + kBuildingInset, z1 = (j + 1) * kGrid - kBuildingInset;
      if (at.x > x0 && at.x < x1 && at.z > z0 && at.z < z1) return true;
    }
  return false;
}

class ChaseVehicleTest : public kittest::KitFixture {
 protected:
  ChaseVehicleTest() {
    player = At("Player", {0, 0, 0});
    GameObject* holder = GameObject::Create("Templates");
    holder->SetActive(false);
    GameObject* police = GameObject::Create("Police", holder);
    auto* chase = police->AddComponent<Vehicle>();
    chase->chaseSpeed = 9;
    chase->chaseStopDistance = 8;
    traffic = GameObject::Create("Traffic")->AddComponent<TrafficManager>();
    traffic->player = player->transform();
    for (int i = 0; i < kBlocks; ++i)
      for (int j = 0; j < kBlocks; ++j) traffic->roads.push_back(BlockLoop(i, j)->transform());
    traffic->chaseVehicleTemplates.push_back(police);
    traffic->maxVehicles = 0;
    traffic->maxPedestrians = 0;
    traffic->maxChaseVehicles = 1;
    traffic->objectsKeepCounts = false;  // a test's Destroy buys a new chaser
  }

  // The chase car, spawned far from the player on the loops.
  GameObject* SpawnChaser(const Vector3& playerAt) {
    player->transform()->SetPosition(playerAt);
    traffic->minSpawnDistance = 90;
    traffic->spawnRadius = 200;
    engine.Frame();
    const auto spawned = traffic->Spawned();
    return spawned.size() == 1 ? spawned[0] : nullptr;
  }

  GameObject* player;
  TrafficManager* traffic;
};

TEST_F(ChaseVehicleTest, JunctionsJoinTheLoopsIntoOneNetwork) {
  const RoadNetwork& roads = traffic->ChaseRoads();
  ASSERT_EQ(roads.nodes().size(), static_cast<size_t>(4 * kBlocks * kBlocks));
  // Opposite corners of the town, through the junctions between the loops.
  const int from = roads.NearestNode({kLane, 0, kLane});
  const int to = roads.NearestNode({kBlocks * kGrid - kLane, 0, kBlocks * kGrid - kLane});
  const std::vector<int> route = roads.Route(from, to);
  ASSERT_GE(route.size(), 2u);
  EXPECT_EQ(route.front(), from);
  EXPECT_EQ(route.back(), to);
  for (size_t k = 1; k < route.size(); ++k) EXPECT_TRUE(roads.Linked(route[k - 1], route[k])) << "step " << k;
  // Corners of one block are never joined across it.
  EXPECT_FALSE(
      roads.Linked(roads.NearestNode({kLane, 0, kLane}), roads.NearestNode({kGrid - kLane, 0, kGrid - kLane})));
}

TEST_F(ChaseVehicleTest, RouteIsEmptyWhenNoRoadLeadsThere) {
  RoadNetwork roads;
  const int a = roads.AddNode({0, 0, 0});
  const int b = roads.AddNode({10, 0, 0});
  const int island = roads.AddNode({50, 0, 0});
  roads.Link(a, b);
  roads.Link(a, a);  // ignored
  EXPECT_EQ(roads.Route(a, b), (std::vector<int>{a, b}));
  EXPECT_TRUE(roads.Route(a, island).empty());
  EXPECT_TRUE(roads.Route(a, 99).empty());
  EXPECT_EQ(roads.Neighbours(a), (std::vector<int>{b}));
}

// The player stands on the road across the town from where the car starts:
// the straight line between them crosses buildings, the roads go round them.
TEST_F(ChaseVehicleTest, DrivesRoundTheBlocksToThePlayer) {
  const struct {
    const char* what;
    Vector3 playerAt;
  } cases[] = {{"south-west corner", {1, 0, 20}}, {"north-east corner", {kBlocks * kGrid - 1, 0, 100}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* chaser = SpawnChaser(c.playerAt);
    ASSERT_NE(chaser, nullptr);
    auto* vehicle = chaser->GetComponent<Vehicle>();
    const float start = Distance(chaser->transform()->position(), c.playerAt);
    ASSERT_GT(start, 90);
    engine.Frame();
    const RoadNetwork& roads = traffic->ChaseRoads();
    const std::vector<int> route = vehicle->ChaseRoute();
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.back(), roads.NearestNode(c.playerAt));
    for (size_t k = 1; k < route.size(); ++k) EXPECT_TRUE(roads.Linked(route[k - 1], route[k]));
    int inBuildings = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
      engine.Frame();
      inBuildings += InsideABuilding(chaser->transform()->position()) ? 1 : 0;
    }
    EXPECT_EQ(inBuildings, 0);
    EXPECT_NEAR(Distance(chaser->transform()->position(), c.playerAt), vehicle->chaseStopDistance, 0.5f);
    Destroy(chaser);
    traffic->maxChaseVehicles = 0;
    engine.Frame();
    traffic->maxChaseVehicles = 1;
  }
}

TEST_F(ChaseVehicleTest, FollowsThePlayerToAnotherRoad) {
  GameObject* chaser = SpawnChaser({1, 0, 20});
  ASSERT_NE(chaser, nullptr);
  auto* vehicle = chaser->GetComponent<Vehicle>();
  Frames(60 * 40);
  ASSERT_LT(Distance(chaser->transform()->position(), {1, 0, 20}), 9);
  const Vector3 moved{kBlocks * kGrid - 1, 0, 60};  // across the town
  player->transform()->SetPosition(moved);
  Frames(60);
  const std::vector<int> route = vehicle->ChaseRoute();
  ASSERT_FALSE(route.empty());
  EXPECT_EQ(route.back(), traffic->ChaseRoads().NearestNode(moved));
  int inBuildings = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    engine.Frame();
    inBuildings += InsideABuilding(chaser->transform()->position()) ? 1 : 0;
  }
  EXPECT_EQ(inBuildings, 0);
  EXPECT_NEAR(Distance(chaser->transform()->position(), moved), vehicle->chaseStopDistance, 0.5f);
}

}  // namespace
}  // namespace engine
