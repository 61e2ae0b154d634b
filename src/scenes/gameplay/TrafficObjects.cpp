#include "scenes/gameplay/TrafficObjects.h"

#include <array>
#include <string>

#include "gameplay/AiCarStopScript.h"
#include "platform/kits/KeepDistance.h"
#include "platform/kits/TrafficManager.h"
#include "platform/kits/Vehicle.h"
#include "scenes/ArtPalette.h"
#include "scenes/city/TrafficPlanner.h"
#include "scenes/gameplay/GamePlayLayers.h"
#include "scenes/gameplay/TrafficFigures.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;

// Town cars, slow enough for a rider to overtake.
namespace pal = palette;

const std::array<CarLook, 4> kCars{{{"Sedan", CarBody::Saloon, {1.8f, 1.45f, 4.4f}, pal::kCarBodies[0], 9},
                                    {"Hatchback", CarBody::Hatchback, {1.7f, 1.5f, 3.8f}, pal::kCarBodies[1], 8},
                                    {"Van", CarBody::Van, {2.0f, 2.2f, 5.0f}, pal::kCarBodies[2], 7},
                                    {"Taxi", CarBody::Taxi, {1.8f, 1.5f, 4.5f}, pal::kTaxi, 9}}};
const std::array<Color, 4> kWalkers{{pal::kShopAwning[0], pal::kCarBodies[3], pal::kWalls[4], pal::kShopAwning[2]}};

// The police car drives the middle of its own side of the road: the inner
// lane, half a lane right of the centre line.
float KeepRightOf(const RoadGraph& roads) {
  return roads.edges().empty() ? 0.0f : roads.edges().front().laneWidth * 0.5f;
}

void Configure(engine::TrafficManager& manager, const WaypointObjects& waypoints, const RoadGraph& roads) {
  manager.roads = waypoints.carRoutes;
  manager.roadNetwork = ChaseNetwork(roads);
  manager.sidewalks = waypoints.sidewalks;
  manager.maxVehicles = 16;
  manager.maxPedestrians = 12;
  manager.maxChaseVehicles = 1;
  manager.spawnRadius = 120;
  manager.minSpawnDistance = 40;
  manager.despawnDistance = 0;  // each object clears itself away (DestroyGameObject)
  manager.objectsKeepCounts = true;
}

}  // namespace

engine::TrafficManager* BuildTraffic(const WaypointObjects& waypoints, const RoadGraph& roads) {
  GameObject* traffic = GameObject::Create("Traffic");
  auto* manager = traffic->AddComponent<engine::TrafficManager>();
  Configure(*manager, waypoints, roads);
  GameObject* templates = GameObject::Create("Templates", traffic);
  templates->SetActive(false);  // copies run; the originals never do
  GameObject* cars = GameObject::Create("Cars", templates);
  for (const CarLook& look : kCars) {
    GameObject* car = BuildCarTemplate(cars, look);
    car->AddComponent<engine::KeepDistance>();
    car->AddComponent<AiCarStopScript>();  // a car stands a while when it touches the rider
    manager->carTemplates.emplace_back(car);
  }
  GameObject* people = GameObject::Create("Pedestrians", templates);
  for (size_t k = 0; k < kWalkers.size(); ++k)
    manager->pedestrianTemplates.emplace_back(
        BuildPedestrianTemplate(people, "Pedestrian " + std::to_string(k + 1), kWalkers[k], static_cast<int>(k)));
  GameObject* chasers = GameObject::Create("ChaseVehicles", templates);
  GameObject* police = BuildPoliceCarTemplate(chasers);
  auto* chase = police->GetComponent<engine::Vehicle>();
  chase->chaseKeepRight = KeepRightOf(roads);
  chase->chaseReach = 1.5f;  // turns at the corner of its own lane, not across the kerb
  manager->chaseVehicleTemplates.emplace_back(police);
  for (auto* kind : {&manager->carTemplates, &manager->pedestrianTemplates, &manager->chaseVehicleTemplates})
    for (const auto& original : *kind) original->SetLayer(kTrafficLayer);
  return manager;
}

}  // namespace scenes
