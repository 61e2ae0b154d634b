// The police car in the game's own town: given every street of the road
// graph, as the gameplay scene hands them to the traffic manager, it drives
// on its own side of the road to a player several blocks away, never
// through the blocks between, and waits short of the player.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/kits/BindKits.h"
#include "platform/kits/TrafficManager.h"
#include "platform/kits/Vehicle.h"
#include "scenes/city/CityConfig.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/city/TrafficPlanner.h"

namespace {

using engine::GameObject;
using engine::Vector3;

const scenes::CityLayout& Town() {
  static const scenes::CityLayout town = scenes::GenerateCity(scenes::GameCityConfig());
  return town;
}

bool Covers(const scenes::CityBox& box, const Vector3& point) {
  return std::abs(point.x - box.center.x) <= box.size.x * 0.5f && std::abs(point.z - box.center.z) <= box.size.z * 0.5f;
}

// On a stretch of road or a junction's square, seen from above.
bool OnTarmac(const Vector3& point) {
  for (const auto& segment : Town().segments)
    if (Covers(segment.carriageway, point)) return true;
  for (const auto& junction : Town().junctions)
    if (Covers(junction.square, point)) return true;
  return false;
}

class CityChaseTest : public ::testing::Test {
 protected:
  CityChaseTest() {
    engine::ResetKitStatics();
    traffic = GameObject::Create("Traffic")->AddComponent<engine::TrafficManager>();
    for (const auto& route : Town().carRoutes) {
      GameObject* holder = GameObject::Create("Route");
      for (const Vector3& point : route.waypoints) GameObject::Create("Point", holder)->transform()->SetPosition(point);
      traffic->roads.push_back(holder->transform());
    }
    traffic->roadNetwork = scenes::ChaseNetwork(Town().roads);
    traffic->maxVehicles = traffic->maxPedestrians = traffic->maxChaseVehicles = 0;
    player = GameObject::Create("Player");
    traffic->player = player->transform();
  }
  ~CityChaseTest() override { engine::ResetKitStatics(); }

  // The point of `route` farthest from `from` along the ground.
  static Vector3 FarthestPoint(const scenes::TrafficRoute& route, const Vector3& from) {
    Vector3 best = route.waypoints.front();
    for (const Vector3& point : route.waypoints)
      if (glm::length(point - from) > glm::length(best - from)) best = point;
    return best;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame();
  }

  engine::Engine engine;
  engine::TrafficManager* traffic;
  GameObject* player;
};

TEST_F(CityChaseTest, ThePoliceCarKeepsToTheRoadsOnItsWayToThePlayer) {
  const auto& routes = Town().carRoutes;
  ASSERT_GE(routes.size(), 3u);
  // Starts from the ring road's first point; the player waits a few blocks
  // away on two other routes in turn, off the ring.
  const Vector3 start = routes.front().waypoints.front();
  GameObject* police = GameObject::Create("Police");
  police->transform()->SetPosition(start);
  auto* chase = police->AddComponent<engine::Vehicle>();
  chase->vehicleStatus = engine::VehicleStatus::ChasePlayer;
  chase->chaseSpeed = 9;
  chase->chaseStopDistance = 8;
  chase->chaseKeepRight = scenes::GameCityConfig().laneWidth * 0.5f;
  chase->chaseReach = 1.5f;
  for (size_t k : {size_t{2}, routes.size() - 1}) {
    SCOPED_TRACE("player on route " + std::to_string(k + 1));
    const Vector3 waiting = FarthestPoint(routes[k], police->transform()->position());
    player->transform()->SetPosition(waiting);
    const float before = glm::length(police->transform()->position() - waiting);
    ASSERT_GT(before, 100) << "a few blocks away";
    int offRoad = 0;
    // Four minutes at most: the routes join only where they share a junction.
    for (int frame = 0; frame < 60 * 240 && (frame < 60 || chase->ChaseRoute().size() > 1); ++frame) {
      engine.Frame();
      offRoad += OnTarmac(police->transform()->position()) ? 0 : 1;
    }
    Frames(120);  // the last few metres
    EXPECT_EQ(offRoad, 0);
    EXPECT_LT(glm::length(police->transform()->position() - waiting), chase->chaseStopDistance + 1);
    // At most the player's own road point is left: it waits short of it.
    const std::vector<int> route = chase->ChaseRoute();
    EXPECT_LE(route.size(), 1u);
  }
}

}  // namespace
