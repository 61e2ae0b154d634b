#include "scenes/gameplay/GamePlayScene.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/kits/BikeModel.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/kits/TrafficManager.h"
#include "scenes/city/CityConfig.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/city/CityObjects.h"
#include "scenes/gameplay/BikeCameraRig.h"
#include "scenes/gameplay/CustomerTemplates.h"
#include "scenes/gameplay/GamePlayLayers.h"
#include "scenes/gameplay/GamePlaySceneRefs.h"
#include "scenes/gameplay/PlayerBikes.h"
#include "scenes/gameplay/TrafficObjects.h"
#include "scenes/gameplay/WaypointSystem.h"

namespace scenes {

namespace {

using engine::GameObject;

// The town never changes, so it is generated once per process.
const CityLayout& GameCity() {
  static const CityLayout city = GenerateCity(GameCityConfig());
  return city;
}

template <typename T>
std::vector<engine::Ref<GameObject>> RefsTo(const std::vector<T*>& objects) {
  return {objects.begin(), objects.end()};
}

// The customer spawn points become the spawner's own children.
GameObject* BuildSpawner(GameObject* customerSpawnPoints) {
  customerSpawnPoints->SetName("SpawnHandler");
  customerSpawnPoints->SetParent(nullptr);
  return customerSpawnPoints;
}

void BuildHud(GamePlaySceneRefs& refs) {
  GameObject* hud = GameObject::Create("HUD");
  refs.controlBtns = GameObject::Create("ControlBtns", hud);
  refs.citymap = GameObject::Create("CityMap", hud);
}

void BuildCharacters(GamePlaySceneRefs& refs) {
  GameObject* holder = GameObject::Create("Characters");
  holder->SetActive(false);  // templates: only their copies wait for a rider
  refs.characters = RefsTo(BuildCustomerTemplates(holder, GameCityConfig().laneWidth));
}

// The player's bike stands at the first start point on its wheels; the
// spawner moves it to the level's own start when the level begins.
void PlaceOnWheels(GameObject* bike, GameObject* startPoints) {
  const float rideHeight = bike->GetComponent<engine::MotorbikeController>()->rideHeight;
  engine::Transform* bikePose = bike->transform();
  if (GameObject* start = startPoints ? startPoints->GetChild(0) : nullptr) {
    bikePose->SetPosition(start->transform()->position() + engine::Vector3(0, rideHeight, 0));
    bikePose->SetRotation(start->transform()->rotation());
  } else {
    bikePose->SetPosition({0, rideHeight, 0});
  }
}

// Every bike of the garage is here; only the one the player chose is shown.
GameObject* BuildBikes(GamePlaySceneRefs& refs, const WaypointObjects& waypoints) {
  GameObject* holder = GameObject::Create("Bikes");
  const BikeWiring wiring{refs.controlBtns.get(), waypoints.roadPoints};
  const int chosen = SelectedBikeNumber();
  GameObject* player = nullptr;
  for (int number = 1; number <= engine::BikeModel::kCount; ++number) {
    GameObject* bike = BuildBike(holder, number, wiring);
    PlaceOnWheels(bike, refs.taxiSpawnPoints.get());
    refs.allTaxis.emplace_back(bike);
    if (number == chosen)
      player = bike;
    else
      bike->SetActive(false);
  }
  refs.playerBike = player;
  refs.bikeinternal = RefsTo(BikeInternalParts(player));
  return player;
}

void TakeCity(GamePlaySceneRefs& refs, const CityObjects& city) {
  refs.taxiSpawnPoints = city.taxiSpawnPoints;
  refs.missions = RefsTo(city.missions);
  refs.missionTargets = RefsTo(city.missionTargets);
  refs.drivingTest = RefsTo(city.drivingTest);
  refs.playArea = city.playArea;
  city.playArea->SetLayer(kPlayAreaLayer);
}

}  // namespace

void BuildGamePlayScene() {
  const CityLayout& layout = GameCity();
  ApplyGamePlayLayerMatrix();
  auto* refs = GameObject::Create("GamePlay")->AddComponent<GamePlaySceneRefs>();
  const CityObjects city = BuildCityObjects(layout);
  TakeCity(*refs, city);
  refs->spawner = BuildSpawner(city.customerSpawnPoints);
  const WaypointObjects waypoints = BuildWaypointSystem(layout);
  refs->waypointSystem = waypoints.root;
  engine::TrafficManager* traffic = BuildTraffic(waypoints);
  refs->traffic = traffic->gameObject();
  BuildHud(*refs);
  BuildCharacters(*refs);
  GameObject* player = BuildBikes(*refs, waypoints);
  traffic->player = player->transform();
  GameObject* rig = BuildBikeCamera(*player->GetComponent<engine::MotorbikeController>());
  refs->bikeCamera = rig;
  refs->mainCamera = rig->FindChild("MainCamera");
  refs->map = BuildMapCamera(layout);
}

void RegisterGamePlayScene(engine::SceneManager& scenes) {
  BindGamePlaySceneTypes();
  scenes.Register(kGamePlayScene, BuildGamePlayScene);
}

}  // namespace scenes
