// What the level logic indexes in the gameplay scene: the arrays of the
// spawner and the trigger rules, the bikes' numbered children, the templates
// the traffic and the spawner copy, the camera rig, and the chosen bike.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "gameplay/AiCarStopScript.h"
#include "gameplay/BikeComponents.h"
#include "gameplay/DestroyGameObject.h"
#include "gameplay/PlayerTriggerHandler.h"
#include "gameplay/SpawnHandler.h"
#include "gameplay/failTrigger.h"
#include "gameplay/pizzaboxoff.h"
#include "gameplay/returnTaget.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Animator.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/kits/BikeModel.h"
#include "platform/kits/Camera.h"
#include "platform/kits/ChaseCamera.h"
#include "platform/kits/PathMover.h"
#include "platform/kits/TrafficManager.h"
#include "platform/kits/Vehicle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "scenes/city/MissionObjects.h"
#include "scenes/gameplay/GamePlaySceneFixture.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

namespace gameplay_scene_test {
namespace {

using engine::GameObject;

// Counts direct children only; a tagged object deeper in the layout is not seen. CompareTag's true
// adds one.
int CountTagged(const GameObject* parent, const char* tag) {
  int n = 0;
  for (const GameObject* child : parent->children()) n += child->CompareTag(tag);
  return n;
}

// The true argument includes inactive objects. Templates sit under an inactive holder, so without
// it their meshes would not be found.
bool Draws(const GameObject* object) { return object->GetComponentInChildren<engine::MeshRenderer>(true) != nullptr; }

// Checks the arrays by size, empty slots and child order, since a wrong index would fetch another
// object rather than fail to compile.
TEST_F(GamePlaySceneTest, LayoutsSpawnPointsAndSwitchedObjectsAreWhereTheLevelLogicLooks) {
  auto& scene = Load();
  EXPECT_EQ(engine.scenes().GetActiveScene().name, "_GamePlay");
  ASSERT_TRUE(scene.traffic && scene.waypointSystem && scene.map);
  EXPECT_TRUE(scene.traffic->GetComponent<engine::TrafficManager>());
  EXPECT_TRUE(scene.map->GetComponentInChildren<engine::Camera>());

  ASSERT_TRUE(scene.spawner);
  EXPECT_EQ(scene.spawner->name(), "SpawnHandler");
  EXPECT_EQ(scene.spawner->parent(), nullptr);
  ASSERT_GT(scene.spawner->childCount(), 1) << "customer spawn points";
  // A free ride's first customer has just taken the one spawn point in use.
  const int used = scene.spawner->GetComponent<SpawnHandler>()->R;
  // R is the index of the spawn point in use: with R at 2, child 2 must be active and every other
  // child off.
  for (int k = 0; k < scene.spawner->childCount(); ++k)
    EXPECT_EQ(scene.spawner->GetChild(k)->activeSelf(), k == used) << scene.spawner->GetChild(k)->name();
  ASSERT_TRUE(scene.taxiSpawnPoints);
  EXPECT_GT(scene.taxiSpawnPoints->childCount(), 1);

  // Slot 0 is left empty so that a mission's number is its index: missions[7] is mission 7, and 20
  // slots hold missions 1 to 19. The targets follow the same numbering.
  ASSERT_EQ(scene.missions.size(), 20u);
  ASSERT_EQ(scene.missionTargets.size(), 20u);
  EXPECT_FALSE(scene.missions[0]);
  for (int n = 1; n < 20; ++n) {
    SCOPED_TRACE("mission " + std::to_string(n));
    const GameObject* layout = scene.missions[static_cast<size_t>(n)].get();
    ASSERT_TRUE(layout);
    EXPECT_FALSE(layout->activeSelf());
    // StartPose has to stay the first child, because it is looked up by position; a new object in
    // a layout belongs after it.
    EXPECT_EQ(layout->GetChild(0)->name(), "StartPose");
    EXPECT_GE(CountTagged(layout, "Customer"), 1);
    EXPECT_LE(CountTagged(layout, "Customer"), 4);
    // Each customer needs a place to be taken to, so three customers call for three reach points.
    // Only the numbers are compared, not which belongs to which.
    EXPECT_EQ(CountTagged(layout, "ReachPoint"), CountTagged(layout, "Customer"));
    EXPECT_TRUE(scene.missionTargets[static_cast<size_t>(n)]);
  }
  // Numbered like the missions: slot 0 is empty, tests 1 to 3 follow, and each needs at least one
  // child.
  ASSERT_EQ(scene.drivingTest.size(), 4u);
  EXPECT_FALSE(scene.drivingTest[0]);
  for (int n = 1; n < 4; ++n)
    EXPECT_TRUE(scene.drivingTest[static_cast<size_t>(n)] && scene.drivingTest[n]->GetChild(0));
  ASSERT_TRUE(scene.playArea);
  // A trigger lets the bike pass through and reports it; a solid box would block the bike instead.
  EXPECT_TRUE(scene.playArea->GetComponent<engine::BoxCollider>()->isTrigger);
  EXPECT_TRUE(scene.controlBtns && scene.controlBtns->activeInHierarchy());
  EXPECT_TRUE(scene.citymap);
}

TEST_F(GamePlaySceneTest, EveryBikeIsARideablePlayerBikeWithTheChildrenTheSequencesIndex) {
  auto& scene = Load();
  ASSERT_EQ(scene.allTaxis.size(), 5u);
  for (int number = 1; number <= 5; ++number) {
    SCOPED_TRACE("bike " + std::to_string(number));
    // Unlike the missions, this array has no empty slot, so bike 1 is at index 0 and bike 5 at
    // index 4.
    const GameObject* bike = scene.allTaxis[static_cast<size_t>(number - 1)].get();
    ASSERT_TRUE(bike);
    EXPECT_TRUE(bike->CompareTag("Player"));
    EXPECT_EQ(bike->activeSelf(), number == 1) << "only the chosen bike (1 by default) is shown";
    auto* body = bike->GetComponent<engine::Rigidbody>();
    auto* box = bike->GetComponent<engine::BoxCollider>();
    auto* controller = bike->GetComponent<engine::MotorbikeController>();
    ASSERT_TRUE(body && box && controller);
    // The bike must answer to forces and hit things: a kinematic body would ignore forces, and a
    // trigger box would pass through walls and cars.
    EXPECT_FALSE(body->isKinematic || box->isTrigger);
    // The box's underside is its centre less half its height, and the road is rideHeight below the
    // origin. With a centre of 0.2, a height of 1 and a rideHeight of 0.6, the underside is at
    // -0.3, above the limit of -0.5.
    EXPECT_GT(box->center.y - box->size.y * 0.5f, -controller->rideHeight + 0.1f) << "the body clears the road";
    EXPECT_FLOAT_EQ(controller->topSpeed, engine::BikeModel::Number(number).topSpeed);
    // Child 0 of a bike is its model and child 1 its guide arrow. The order is part of the
    // contract, as both are fetched by index.
    EXPECT_EQ(controller->guideArrow.get(), bike->GetChild(1));
    EXPECT_EQ(controller->controls.get(), scene.controlBtns.get());
    EXPECT_GT(controller->roadPoints.size(), 100u);

    const GameObject* model = bike->GetChild(0);
    // The parts below are fetched by number, so the model needs children up to index 14 at least.
    // Putting a new part in the middle would shift 4, 9, 11 and 12 onto other objects.
    ASSERT_GE(model->childCount(), 15);
    EXPECT_EQ(controller->leanPivot.get(), model->transform());
    // Parts 4 and 11 start shown and part 12 hidden; each carries its own mesh, so switching one
    // leaves the others alone.
    EXPECT_TRUE(model->GetChild(4)->activeSelf() && model->GetChild(11)->activeSelf());
    EXPECT_FALSE(model->GetChild(12)->activeSelf());
    for (int index : {4, 11, 12}) EXPECT_TRUE(model->GetChild(index)->GetComponent<engine::MeshRenderer>());

    auto* parts = bike->GetComponent<BikeComponents>();
    ASSERT_TRUE(parts && parts->driver);
    EXPECT_EQ(parts->driver->gameObject(), model->GetChild(9));
    EXPECT_EQ(parts->bikeControl.get(), controller);
    // The rider has a body apart from the bike's. While seated it is kinematic and its capsule is
    // off, so it neither falls out of the saddle nor collides with the bike around it.
    ASSERT_TRUE(parts->forcePoint);
    EXPECT_NE(parts->forcePoint.get(), body) << "the fall throws the rider, not the bike";
    EXPECT_TRUE(parts->forcePoint->isKinematic);
    EXPECT_FALSE(parts->driver->gameObject()->GetComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_TRUE(Draws(parts->driver->gameObject()));
  }
  // These four belong to the chosen bike's model: the first two are its shown parts 4 and 11, and
  // the other two start hidden.
  ASSERT_EQ(scene.bikeinternal.size(), 4u);
  const GameObject* model = scene.playerBike->GetChild(0);
  EXPECT_EQ(scene.bikeinternal[0].get(), model->GetChild(4));
  EXPECT_EQ(scene.bikeinternal[1].get(), model->GetChild(11));
  EXPECT_FALSE(scene.bikeinternal[2]->activeSelf() || scene.bikeinternal[3]->activeSelf());
}

TEST_F(GamePlaySceneTest, TheChaseRigFollowsThePlayersBikeThroughTheMainCamera) {
  auto& scene = Load();
  auto* rig = scene.bikeCamera->GetComponent<engine::ChaseCamera>();
  ASSERT_TRUE(rig);
  // The current rig is shared by the whole class, so it must be the one this scene built. Camera,
  // rig and traffic then all have to name the same bike, or one of them would follow a hidden one.
  EXPECT_EQ(engine::ChaseCamera::current.get(), rig);
  EXPECT_EQ(rig->bikeScript.get(), Controller());
  EXPECT_EQ(rig->target.get(), Bike()->transform());
  ASSERT_TRUE(engine::Camera::main());
  EXPECT_EQ(engine::Camera::main()->gameObject(), scene.mainCamera.get());
  EXPECT_TRUE(scene.mainCamera->CompareTag("MainCamera"));
  EXPECT_EQ(engine::AudioListener::active(), scene.mainCamera->GetComponent<engine::AudioListener>());
  EXPECT_EQ(scene.traffic->GetComponent<engine::TrafficManager>()->player.get(), Bike()->transform());
}

TEST_F(GamePlaySceneTest, CustomerTemplatesSwapTheirOwnPizzaBoxesAndLeadToTheirOwnParkingPoint) {
  auto& scene = Load();
  ASSERT_GE(scene.characters.size(), 4u) << "women 0..2, men after";
  for (const auto& figure : scene.characters) {
    SCOPED_TRACE(figure->name());
    // The figure itself is on and only its holder is off. A copy made outside the holder therefore
    // runs at once, without being switched on.
    EXPECT_TRUE(figure->activeSelf());
    EXPECT_FALSE(figure->activeInHierarchy()) << "templates never run";
    auto* swap = figure->GetComponent<pizzaboxoff>();
    ASSERT_TRUE(swap);
    // The box to hand over is a part of the body, child 6 of child 0, while the received one is
    // child 2 of the figure. Both are found by position, so the figure's children must keep their
    // order.
    EXPECT_EQ(swap->pizzabox.get(), figure->GetChild(0)->GetChild(6));
    EXPECT_EQ(swap->receivepizzabox.get(), figure->GetChild(2));
    const GameObject* volume = figure->GetChild(scenes::kFigureVolumeChild);
    EXPECT_TRUE(volume->CompareTag("Customer") && volume->GetComponent<engine::BoxCollider>()->isTrigger);
    // The parking point hangs under the customer's own trigger volume, so it moves with the figure
    // wherever a copy is placed.
    EXPECT_EQ(swap->PakingPt.get(), volume->GetChild(0)->transform());
    EXPECT_TRUE(Draws(figure.get()));
  }
  // Copying must turn references inside the template into references inside the copy. If they
  // still named the template, a customer in the street would swap the boxes of the hidden figure.
  GameObject* copy = engine::Instantiate(scene.characters[0].get(), {5, 0, 5}, glm::identity<engine::Quaternion>());
  auto* copied = copy->GetComponent<pizzaboxoff>();
  EXPECT_EQ(copied->receivepizzabox.get(), copy->GetChild(2)) << "a copy points at its own parts";
  EXPECT_TRUE(copy->activeInHierarchy());
}

// The scene wires the traffic to the game's mode: only free ride keeps the
// police templates when a customer is reached.
TEST_F(GamePlaySceneTest, TheTrafficKeepsItsChasersOnlyInFreeRide) {
  auto& scene = Load();
  auto* manager = scene.traffic->GetComponent<engine::TrafficManager>();
  ASSERT_FALSE(manager->chaseVehicleTemplates.empty());
  for (const auto& [menuMode, kept] : {std::pair{1, true}, {2, false}, {3, false}, {4, false}}) {
    SCOPED_TRACE(menuMode);
    // The mode changes after the load, so OffAi has to look it up when called. A value taken at
    // load would give one answer for all four modes.
    GameConstants::currentMode = menuMode;
    // Switched on again for each mode: mode 2 leaves the chasers off, and modes 3 and 4 would then
    // pass even if OffAi did nothing.
    for (const auto& chaser : manager->chaseVehicleTemplates) chaser->SetActive(true);
    manager->OffAi();
    for (const auto& chaser : manager->chaseVehicleTemplates) EXPECT_EQ(chaser->activeSelf(), kept);
  }
}

TEST_F(GamePlaySceneTest, TrafficTemplatesAreCompleteAndSitUnderAnInactiveHolder) {
  auto& scene = Load();
  auto* manager = scene.traffic->GetComponent<engine::TrafficManager>();
  ASSERT_FALSE(manager->carTemplates.empty());
  ASSERT_FALSE(manager->pedestrianTemplates.empty());
  ASSERT_FALSE(manager->chaseVehicleTemplates.empty());
  for (const auto& car : manager->carTemplates) {
    SCOPED_TRACE(car->name());
    // On by itself but held off by its parent, like the customers, so that the template never
    // drives while its copies do.
    EXPECT_TRUE(car->activeSelf() && !car->activeInHierarchy());
    EXPECT_TRUE(car->CompareTag("Vehicle"));
    EXPECT_TRUE(car->GetComponent<engine::PathMover>() && car->GetComponent<engine::Vehicle>());
    ASSERT_TRUE(car->GetComponent<engine::Rigidbody>());
    // A kinematic body is not pushed by forces or knocks, so a car keeps to the path it is moved
    // along.
    EXPECT_TRUE(car->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_TRUE(car->GetComponent<engine::BoxCollider>());
    auto* cleanUp = car->GetComponent<DestroyGameObject>();
    ASSERT_TRUE(cleanUp);
    // Of the two kinds just one is set, and myRoot names the whole car rather than a part of it.
    // Walkers below have the flags the other way round.
    EXPECT_TRUE(cleanUp->vehicle && !cleanUp->human && cleanUp->myRoot.get() == car.get());
    EXPECT_TRUE(Draws(car.get()));
  }
  for (const auto& walker : manager->pedestrianTemplates) {
    auto* cleanUp = walker->GetComponent<DestroyGameObject>();
    ASSERT_TRUE(cleanUp);
    EXPECT_TRUE(cleanUp->human && !cleanUp->vehicle && cleanUp->myRoot.get() == walker.get());
    EXPECT_TRUE(Draws(walker.get()));
  }
  for (const auto& chaser : manager->chaseVehicleTemplates) {
    // A chaser is marked in two places, on its clean-up and in its vehicle status. Both are
    // checked, so that one cannot be changed without the other.
    EXPECT_TRUE(chaser->GetComponent<DestroyGameObject>()->PoliceChase);
    EXPECT_EQ(chaser->GetComponent<engine::Vehicle>()->vehicleStatus, engine::VehicleStatus::ChasePlayer);
  }
  ASSERT_GT(manager->roads.size(), 4u);
  ASSERT_GT(manager->sidewalks.size(), 4u);
  for (const auto& route : manager->roads) {
    // A route needs two points to have a direction. Each one must also hang directly under the
    // waypoint system.
    EXPECT_GE(route->childCount(), 2);
    EXPECT_EQ(route->parent()->gameObject(), scene.waypointSystem.get());
  }
}

TEST_F(GamePlaySceneTest, TheSpawnerAndTheTriggerRulesAreWiredToThisScenesObjects) {
  auto& scene = Load();
  auto* spawner = scene.spawner->GetComponent<SpawnHandler>();
  ASSERT_TRUE(spawner);
  EXPECT_EQ(spawner->customerSpawnPoints.get(), scene.spawner.get());
  EXPECT_EQ(spawner->taxiSpawnPoints.get(), scene.taxiSpawnPoints.get());
  // For the lists only the lengths are compared here; the single objects above are compared by
  // identity.
  EXPECT_EQ(spawner->missions.size(), scene.missions.size());
  EXPECT_EQ(spawner->drivingTest.size(), scene.drivingTest.size());
  EXPECT_EQ(spawner->characters.size(), scene.characters.size());
  ASSERT_EQ(spawner->all_Taxis.size(), 5u);
  EXPECT_EQ(spawner->taxi.get(), scene.playerBike.get());

  // All five bikes are checked, not just the shown one: each has its own rules, and all of these
  // share one spawner and one set of screen objects.
  for (const auto& bike : scene.allTaxis) {
    SCOPED_TRACE(bike->name());
    auto* rules = bike->GetComponent<PlayerTriggerHandler>();
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->spawnScript.get(), spawner);
    ASSERT_TRUE(rules->parkingImg && rules->blackoutImg);
    EXPECT_EQ(rules->parkingImg->gameObject(), scene.parkingImg.get());
    EXPECT_EQ(rules->blackoutImg->gameObject(), scene.blackoutImg.get());
    ASSERT_TRUE(rules->Driver_Thankining);
    EXPECT_EQ(rules->Driver_Thankining->name(), "PassengerThanks");
    EXPECT_EQ(rules->ControlBtns.get(), scene.controlBtns.get());
    EXPECT_EQ(rules->citymap.get(), scene.citymap.get());
    ASSERT_EQ(rules->bikeinternal.size(), 4u);
    // From a part the first parent is the model and the second the bike. A part of another bike
    // would fail here, so no bike's rules can switch parts on a different one.
    for (const auto& part : rules->bikeinternal) EXPECT_EQ(part->transform()->parent()->parent(), bike->transform());
  }
  EXPECT_TRUE(scene.playArea->GetComponent<failTrigger>());

  auto* manager = scene.traffic->GetComponent<engine::TrafficManager>();
  for (const auto& car : manager->carTemplates) EXPECT_TRUE(car->GetComponent<AiCarStopScript>()) << car->name();
  for (const auto& figure : scene.characters) EXPECT_TRUE(figure->GetComponent<engine::Animator>());
  // Starts at 1 because slot 0 holds no layout and would be a null access.
  for (size_t n = 1; n < scene.missions.size(); ++n) {
    SCOPED_TRACE("mission " + std::to_string(n));
    auto* way = scene.missions[n]->GetComponent<returnTaget>();
    ASSERT_TRUE(way);
    // The target must carry the same number as the layout: mission 3 leads to missionTargets[3].
    EXPECT_EQ(way->Target.get(), scene.missionTargets[n]->transform());
    for (const GameObject* child : scene.missions[n]->children())
      if (child->CompareTag("Customer")) {
        EXPECT_TRUE(child->GetComponent<engine::Animator>());
      }
  }
}

// One saved choice and what it should lead to. Both numbers count bikes from 1, and warned says
// whether the log must mention a number outside the garage.
struct ChosenBike {
  int selectedCar;
  int shownBike;
  bool warned;
};

class GamePlaySceneChosenBikeTest : public GamePlaySceneTest, public ::testing::WithParamInterface<ChosenBike> {};

TEST_P(GamePlaySceneChosenBikeTest, ShowsTheChosenBikeAndRidesBikeOneForANumberOutsideTheGarage) {
  // Saved before the load, because the scene picks the bike while it is being built.
  engine::PlayerPrefs::SetInt(PrefKeys::kSelectedCar, GetParam().selectedCar);
  auto& scene = Load();
  const GameObject* shown = scene.allTaxis[static_cast<size_t>(GetParam().shownBike - 1)].get();
  EXPECT_EQ(scene.playerBike.get(), shown);
  int active = 0;
  // Counting the active bikes catches a second one left on, which a check of the chosen bike alone
  // would miss.
  for (const auto& bike : scene.allTaxis) active += bike->activeSelf();
  EXPECT_EQ(active, 1);
  EXPECT_TRUE(shown->activeInHierarchy());
  // What points at the player's bike has to follow the choice too: the switched parts and the
  // camera's target.
  EXPECT_EQ(scene.bikeinternal[0]->transform()->parent()->parent(), shown->transform());
  EXPECT_EQ(engine::ChaseCamera::current->target.get(), shown->transform());
  EXPECT_EQ(log->CountContaining("no bike of the garage") > 0, GetParam().warned);
}

// Bikes 3 and 5 are in the garage, 5 being the last. 0 lies just below the range and 9 above it;
// both fall back to bike 1 with a warning.
INSTANTIATE_TEST_SUITE_P(SelectedCar, GamePlaySceneChosenBikeTest,
                         ::testing::Values(ChosenBike{3, 3, false}, ChosenBike{5, 5, false}, ChosenBike{0, 1, true},
                                           ChosenBike{9, 1, true}));

}  // namespace
}  // namespace gameplay_scene_test
