// Traffic left far behind the player is cleared, and every traffic object
// gives its place back to the manager when it goes, however it goes.
#include <gtest/gtest.h>

#include "gameplay/DestroyGameObject.h"
#include "platform/engine/Engine.h"
#include "platform/kits/TrafficManager.h"

using namespace engine;

namespace {

// These tests place a car at a chosen distance from a player at the origin, run frames, and look
// at whether the car is still there and what the manager's three counts say. The component finds
// the manager through the static TrafficManager::Instance, so tests also take away the player or
// the manager itself. Removal is seen through a Ref, which turns false once its object is gone.
// The counts start at 5, so a place given back reads 4 and one given back twice would read 3.
class DestroyGameObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = GameObject::Create("traffic")->AddComponent<TrafficManager>();
    player = GameObject::Create("player")->transform();
    manager->player = player;
    manager->pedestrianCount = 5;
    manager->vehicleCount = 5;
    manager->chaseVehicleCount = 5;
  }
  // The manager is reachable through a static, which would otherwise carry over into the next
  // test.
  void TearDown() override { TrafficManager::ResetStatics(); }

  // A car (root) whose body carries the component, `distance` ahead of the player.
  DestroyGameObject* Car(float distance) {
    auto* root = GameObject::Create("car");
    root->transform()->SetPosition({0, 0, distance});
    auto* body = GameObject::Create("body", root);
    auto* script = body->AddComponent<DestroyGameObject>();
    // The component sits on the child but has to remove the whole car, so it is told which object
    // is the root.
    script->myRoot = root;
    return script;
  }

  Engine eng;
  TrafficManager* manager = nullptr;
  Transform* player = nullptr;
};

TEST_F(DestroyGameObjectTest, FartherThanTheClearDistanceGoesTheSameFrame) {
  struct Case {
    const char* name;
    float distance;
    bool isStaticMan, isAuto;
    bool removed;
  };
  // The limit is exclusive: at exactly 150 the car stays and at 150.01 it goes. Either flag,
  // isStaticMan or isAuto, exempts an object even at 1000.
  const Case cases[] = {
      {"well inside", 100, false, false, false},           {"exactly 150", 150, false, false, false},
      {"just beyond", 150.01f, false, false, true},        {"far away", 1000, false, false, true},
      {"a static man far away", 1000, true, false, false}, {"an auto one far away", 1000, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* script = Car(c.distance);
    script->isStaticMan = c.isStaticMan;
    script->isAuto = c.isAuto;
    // Held as a Ref because a plain pointer could not be tested after the car is destroyed.
    Ref<GameObject> car(script->myRoot);
    eng.Frame();
    EXPECT_EQ(!car, c.removed);
    // Survivors are removed and a frame is run, so the next case starts without them.
    if (car) Destroy(car.get());
    eng.Frame();
  }
}

TEST_F(DestroyGameObjectTest, TheClearDistanceIsPerObjectAndCountsFromTheCarryingObject) {
  auto* script = Car(0);
  script->clearDistance = 10;
  // The root is at distance 0 and the body at 11, beyond the limit of 10. If the distance were
  // measured from the root, the car would stay.
  script->transform()->SetLocalPosition({0, 0, 11});  // the body sits ahead of its root
  Ref<GameObject> car(script->myRoot);
  eng.Frame();
  EXPECT_FALSE(car);
}

TEST_F(DestroyGameObjectTest, NothingIsClearedWithoutAManagerOrItsPlayer) {
  auto* script = Car(1000);
  Ref<GameObject> car(script->myRoot);
  manager->player = nullptr;
  eng.Frame();
  EXPECT_TRUE(car);
  Destroy(manager->gameObject());
  eng.Frame();
  // The manager goes during the frame before; this one runs entirely without it, and the car at
  // distance 1000 must still be left alone.
  eng.Frame();
  EXPECT_TRUE(car);
  EXPECT_FALSE(TrafficManager::Instance);
}

TEST_F(DestroyGameObjectTest, GoingGivesBackTheCountsOfWhatItWas) {
  struct Case {
    const char* name;
    bool human, vehicle, police, isAuto;
    int pedestrians, vehicles, chasers;  // after it goes, from 5 each
  };
  // A police chaser is counted both as a vehicle and as a chaser, so it gives back two places.
  // isAuto exempts an object from clearing by distance but not from giving its place back.
  const Case cases[] = {
      {"a pedestrian", true, false, false, false, 4, 5, 5},
      {"a car", false, true, false, false, 5, 4, 5},
      {"a police chaser", false, true, true, false, 5, 4, 4},
      {"an auto pedestrian destroyed by other means", true, false, false, true, 4, 5, 5},
      {"scenery", false, false, false, false, 5, 5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    manager->pedestrianCount = manager->vehicleCount = manager->chaseVehicleCount = 5;
    // Distance 10 is well inside the limit, so the Destroy below is what removes the car, not the
    // distance check.
    auto* script = Car(10);
    script->human = c.human;
    script->vehicle = c.vehicle;
    script->PoliceChase = c.police;
    script->isAuto = c.isAuto;
    eng.Frame();
    Destroy(script->myRoot.get());
    eng.Frame();
    EXPECT_EQ(manager->pedestrianCount, c.pedestrians);
    EXPECT_EQ(manager->vehicleCount, c.vehicles);
    EXPECT_EQ(manager->chaseVehicleCount, c.chasers);
  }
}

TEST_F(DestroyGameObjectTest, ClearedByDistanceItGivesBackItsCountOnce) {
  auto* script = Car(500);
  script->vehicle = true;
  eng.Frame();
  // A second frame gives a repeated decrement the chance to show; the count must stay at 4.
  eng.Frame();
  EXPECT_EQ(manager->vehicleCount, 4);
}

TEST_F(DestroyGameObjectTest, OutlivingTheManagerItGoesQuietly) {
  auto* script = Car(10);
  script->human = true;
  Ref<GameObject> car(script->myRoot);
  eng.Frame();
  Destroy(manager->gameObject());
  eng.Frame();
  // The rest of the test has meaning only with the manager gone first: a human would give back a
  // pedestrian place, and there is nobody to take it.
  ASSERT_FALSE(TrafficManager::Instance);
  Destroy(car.get());
  eng.Frame();
  EXPECT_FALSE(car);
}

}  // namespace
