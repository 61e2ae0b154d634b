#include "scenes/gameplay/GamePlayScene.h"

#include "frontend/BackKey.h"
#include "gameplay/GamePlayScript.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/kits/BikeModel.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/kits/TrafficManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "scenes/city/CityConfig.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/city/CityObjects.h"
#include "scenes/gameplay/BikeCameraRig.h"
#include "scenes/gameplay/CallingSet.h"
#include "scenes/gameplay/CustomerTemplates.h"
#include "scenes/gameplay/GamePlayAdTriggers.h"
#include "scenes/gameplay/GamePlayHud.h"
#include "scenes/gameplay/GamePlayLayers.h"
#include "scenes/gameplay/HarbourMirror.h"
#include "scenes/gameplay/GamePlaySceneRefs.h"
#include "scenes/gameplay/HudDrivingControls.h"
#include "scenes/gameplay/LevelWiring.h"
#include "scenes/gameplay/PlayerBikes.h"
#include "scenes/gameplay/TrafficObjects.h"
#include "scenes/gameplay/WaypointSystem.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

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

void TakeHud(GamePlaySceneRefs& refs, const HudObjects& hud) {
  refs.canvas = hud.canvas;
  refs.controlBtns = hud.bikeControlBtns;
  refs.citymap = hud.citymap;
  refs.gpButtons = hud.gpButtons;
  refs.rccButtons = hud.rccButtons;
  refs.parkingImg = hud.parkingImg->gameObject();
  refs.blackoutImg = hud.blackoutImg;
}

// The caller whose camera is on while the call plays.
int HandedOverMission() {
  return engine::PlayerPrefs::GetInt(PrefKeys::kSelectedMission, PrefKeys::kDefaultSelectedMission);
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

// The town, the spawner's object (the customer spawn points), the routes and
// the traffic.
engine::TrafficManager* BuildWorld(GamePlaySceneRefs& refs, const CityLayout& layout, WaypointObjects& waypoints) {
  const CityObjects city = BuildCityObjects(layout);
  TakeCity(refs, city);
  refs.spawner = BuildSpawner(city.customerSpawnPoints);
  waypoints = BuildWaypointSystem(layout);
  refs.waypointSystem = waypoints.root;
  engine::TrafficManager* traffic = BuildTraffic(waypoints, layout.roads);
  traffic->freeRideQuery = [] { return GameConstants::currentMode == GameConstants::kFreeRideMode; };
  refs.traffic = traffic->gameObject();
  return traffic;
}

// The customers to copy, the bikes, and the chosen bike's camera and buttons.
void BuildRiders(GamePlaySceneRefs& refs, const HudObjects& hud, const WaypointObjects& waypoints,
                 engine::TrafficManager& traffic) {
  BuildCharacters(refs);
  GameObject* player = BuildBikes(refs, waypoints);
  traffic.player = player->transform();
  auto* bike = player->GetComponent<engine::MotorbikeController>();
  FollowBike(refs.bikeCamera.get(), *bike);
  AddDrivingButtons(hud, bike);
}

void WireLevel(GamePlaySceneRefs& refs, const HudObjects& hud, GamePlayScript& controller) {
  const CallingSetObjects calling = BuildCallingSet(HandedOverMission());
  refs.callingscene = calling.callingscene;
  refs.callingScene = calling.callingScene;
  DressMissionLayouts(refs);
  SpawnHandler* spawner = AddSpawner(refs);
  AddTriggerRules(refs, hud, spawner);
  WireGameController(controller, refs, hud, calling, spawner);
}

}  // namespace

// Scene order matters for set-up: the spawner's object (in the city) comes
// before the controller's, and so does the main camera, which the
// controller's set-up adjusts for driving tests.
void BuildGamePlayScene() {
  const CityLayout& layout = GameCity();
  ApplyGamePlayLayerMatrix();
  auto* refs = GameObject::Create("GamePlay")->AddComponent<GamePlaySceneRefs>();
  WaypointObjects waypoints;
  engine::TrafficManager* traffic = BuildWorld(*refs, layout, waypoints);
  GameObject* rig = BuildBikeCamera();
  refs->bikeCamera = rig;
  refs->mainCamera = rig->FindChild("MainCamera");
  GamePlayScript* controller = CreateGameController();
  refs->gameController = controller->gameObject();
  const HudObjects hud = BuildGamePlayHud(controller);
  BackKey::AddTo(hud.canvas, {"Resume"}, "PauseButton", {"LevelCompleteScreen", "LevelFailedScreen"});
  TakeHud(*refs, hud);
  BuildRiders(*refs, hud, waypoints, *traffic);
  refs->map = BuildMapCamera(layout, refs->playerBike->GetComponent<engine::MotorbikeController>());
  WireLevel(*refs, hud, *controller);
  AddGamePlayAdTriggers(hud);
  // Last, so everything above keeps its place in the scene's order.
  BuildHarbour(layout, refs->mainCamera.get());
}

void RegisterGamePlayScene(engine::SceneManager& scenes) {
  BindGamePlaySceneTypes();
  scenes.Register(kGamePlayScene, BuildGamePlayScene);
}

}  // namespace scenes
