/*
 * Runs a traffic manager frame by frame in a one-road city and checks what it copies from its
 * templates, where, and when it stops. Tests set limits, roads or the player's place, step the
 * engine, then compare the manager's counters with its list of spawned objects. The two are
 * checked separately because a counter can be changed from outside while the list shows what is
 * really there. The chase tests go on to follow a vehicle until it waits at the player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/kits/KitFixture.h"
#include "platform/kits/PathMover.h"
#include "platform/kits/TrafficManager.h"
#include "platform/kits/Vehicle.h"

namespace engine {
namespace {

using kittest::Distance;

constexpr float kRingRadius = 60;

// Builds a city small enough to reason about: a ring road of 12 points
// 60 units round the player, templates under an inactive holder.
GameObject* RingRoad(const char* name, float radius) {
  GameObject* road = GameObject::Create(name);
  for (int i = 0; i < 12; ++i) {
    // Points stand 30 degrees apart from +x towards +z, so point 3 is at (0, 0, radius). On the
    // 60-unit ring the legs are chords about 31 long whose middles lie about 2 units inside the
    // circle.
    const float angle = glm::radians(30.0f * static_cast<float>(i));
    GameObject* point = GameObject::Create("Point", road);
    point->transform()->SetPosition({radius * std::cos(angle), 0, radius * std::sin(angle)});
  }
  return road;
}

class TrafficManagerTest : public kittest::KitFixture {
 protected:
  TrafficManagerTest() {
    player = At("Player", {0, 0, 0});
    road = RingRoad("Road", kRingRadius);
    GameObject* holder = GameObject::Create("Templates");
    // Templates stay active themselves and are off only through the holder, so a copy made outside
    // it is live.
    holder->SetActive(false);
    car = GameObject::Create("Car", holder);
    car->AddComponent<PathMover>()->speed = 8;
    car->AddComponent<Vehicle>();
    walker = GameObject::Create("Walker", holder);  // no path mover of its own
    police = GameObject::Create("Police", holder);
    police->AddComponent<Vehicle>();

    traffic = GameObject::Create("Traffic")->AddComponent<TrafficManager>();
    traffic->player = player->transform();
    traffic->roads.push_back(road->transform());
    traffic->carTemplates.push_back(car);
    traffic->pedestrianTemplates.push_back(walker);
    traffic->chaseVehicleTemplates.push_back(police);
    traffic->maxVehicles = 3;
    traffic->maxPedestrians = 0;
    traffic->maxChaseVehicles = 0;
  }

  std::vector<GameObject*> OfName(const std::string& name) const {
    std::vector<GameObject*> found;
    for (GameObject* object : traffic->Spawned())
      if (object->name() == name) found.push_back(object);
    return found;
  }

  GameObject* player;
  GameObject* road;
  GameObject* car;
  GameObject* walker;
  GameObject* police;
  TrafficManager* traffic;
};

TEST_F(TrafficManagerTest, TopsUpOneAFrameToTheMaximum) {
  const int expected[] = {1, 2, 3, 3, 3};
  for (int count : expected) {
    engine.Frame();
    EXPECT_EQ(traffic->vehicleCount, count);
    EXPECT_EQ(traffic->Spawned().size(), static_cast<size_t>(count));
  }
  for (GameObject* copy : traffic->Spawned()) {
    EXPECT_EQ(copy->name(), "Car(Clone)");
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_NEAR(Distance(copy->transform()->position(), {0, 0, 0}), kRingRadius, 1.0f);  // on the road
    auto* mover = copy->GetComponent<PathMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->path.get(), road->transform());
    EXPECT_TRUE(mover->IsMoving());
    ASSERT_NE(copy->GetComponent<Vehicle>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Vehicle>()->vehicleStatus, VehicleStatus::AI);
  }
  EXPECT_FALSE(car->activeInHierarchy());  // the template itself stays put
}

TEST_F(TrafficManagerTest, ACountDecrementBuysAReplacement) {
  Frames(5);
  traffic->vehicleCount--;  // as the game's traffic does when it is destroyed
  // The count of 2 is below the maximum, so one more is copied. No car really went, which is why
  // four are out there with a count of 3.
  engine.Frame();
  EXPECT_EQ(traffic->vehicleCount, 3);
  EXPECT_EQ(traffic->Spawned().size(), 4u);
  Frames(5);
  EXPECT_EQ(traffic->Spawned().size(), 4u);
}

// When the objects keep the counts, the destroyed car leaves the count at 3 with two cars left, so
// no room is seen. Otherwise the manager notices the loss itself, and count and cars are both back
// at 3.
TEST_F(TrafficManagerTest, WhoKeepsTheCountsDecidesWhetherADestructionIsReplaced) {
  const struct {
    bool objectsKeepCounts;
    int countAfter;
  } cases[] = {{true, 3}, {false, 3}};
  for (const auto& c : cases) {
    traffic->objectsKeepCounts = c.objectsKeepCounts;
    Frames(5);
    const size_t before = traffic->Spawned().size();
    Destroy(traffic->Spawned().front());
    Frames(2);
    EXPECT_EQ(traffic->vehicleCount, c.countAfter) << c.objectsKeepCounts;
    // Trusting the objects, a destruction nobody counted buys nothing.
    EXPECT_EQ(traffic->Spawned().size(), c.objectsKeepCounts ? before - 1 : before) << c.objectsKeepCounts;
    // Puts the count right by hand: 2 after the first case, so the second case's five frames fill
    // up to 3 again.
    traffic->vehicleCount = static_cast<int>(traffic->Spawned().size());
  }
}

TEST_F(TrafficManagerTest, RemovesWhatItSpawnedFarFromThePlayer) {
  traffic->objectsKeepCounts = false;
  Frames(5);
  player->transform()->SetPosition({1000, 0, 0});
  // Removal is not limited to one a frame: three cars go at once. The nearest road point is now
  // 940 units off.
  engine.Frame();
  EXPECT_TRUE(traffic->Spawned().empty());
  EXPECT_EQ(traffic->vehicleCount, 0);  // and no road near the player to spawn on
  Frames(3);
  EXPECT_EQ(traffic->vehicleCount, 0);
}

TEST_F(TrafficManagerTest, SpawnsOnlyInTheRingRoundThePlayer) {
  // The road is 60 units off: inside 40 to 120, too near for 70 to 120, too far for 10 to 50.
  const struct {
    float minDistance, radius;
    int spawned;
  } cases[] = {{40, 120, 3}, {70, 120, 0}, {10, 50, 0}};
  for (const auto& c : cases) {
    // The limit goes to 0 first, so the frame that clears the last case's cars adds none.
    traffic->maxVehicles = 0;
    for (GameObject* copy : traffic->Spawned()) Destroy(copy);
    engine.Frame();
    traffic->vehicleCount = 0;
    traffic->minSpawnDistance = c.minDistance;
    traffic->spawnRadius = c.radius;
    // Where nothing should appear the limit is still 3, so only the distance can keep the cars
    // away.
    traffic->maxVehicles = c.spawned == 0 ? 3 : c.spawned;
    Frames(5);
    EXPECT_EQ(traffic->vehicleCount, c.spawned) << c.minDistance << ".." << c.radius;
  }
}

TEST_F(TrafficManagerTest, NothingSpawnsWithoutAPlayer) {
  traffic->player = nullptr;
  Frames(5);
  EXPECT_EQ(traffic->vehicleCount, 0);
  EXPECT_TRUE(traffic->Spawned().empty());
}

TEST_F(TrafficManagerTest, PedestriansWalkTheSidewalksWithAMoverOfTheirOwn) {
  GameObject* sidewalk = RingRoad("Sidewalk", 50);
  traffic->sidewalks.push_back(sidewalk->transform());
  traffic->maxVehicles = 0;
  traffic->maxPedestrians = 2;
  traffic->pedestrianSpeed = 1.5f;
  Frames(3);
  EXPECT_EQ(traffic->pedestrianCount, 2);
  for (GameObject* copy : OfName("Walker(Clone)")) {
    // The walker template has no mover, so the manager has to add one, with the sidewalk as its
    // path and the pedestrian speed.
    auto* mover = copy->GetComponent<PathMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->path.get(), sidewalk->transform());
    EXPECT_EQ(mover->speed, 1.5f);
  }
}

// Where a chase vehicle without a box of its own (2.3 m to its bumper) waits
// for the player straight ahead: at its stop distance, but never nearer than
// its gap between bumpers.
float BumperStop(const Vehicle& vehicle) {
  // Reads the manager through Instance, so one must be alive when this is called.
  return std::max(vehicle.chaseStopDistance, vehicle.chaseGap + 2.3f + TrafficManager::Instance->playerHalfLength);
}

// The player stands on the ring road: the chaser goes round the ring to the
// player's point, then waits at its stop distance.
TEST_F(TrafficManagerTest, ChaseVehiclesDriveToThePlayerAlongTheRoad) {
  const Vector3 onTheRing = road->transform()->GetChild(3)->position();
  player->transform()->SetPosition(onTheRing);
  traffic->maxVehicles = 0;
  traffic->maxChaseVehicles = 1;
  engine.Frame();
  ASSERT_EQ(OfName("Police(Clone)").size(), 1u);
  GameObject* chaser = OfName("Police(Clone)")[0];
  auto* vehicle = chaser->GetComponent<Vehicle>();
  EXPECT_EQ(vehicle->vehicleStatus, VehicleStatus::ChasePlayer);
  const float start = Distance(chaser->transform()->position(), onTheRing);
  Frames(120);  // it turns along the ring, then closes in at 12 units/s
  // Two seconds at 12 units/s cover at most 24; asking for 10 leaves time to turn.
  EXPECT_LT(Distance(chaser->transform()->position(), onTheRing), start - 10);
  float farthestFromRing = 0;
  // Twenty seconds at that speed are 240 units, enough for half the ring, about 186.
  for (int frame = 0; frame < 1200; ++frame) {
    engine.Frame();
    farthestFromRing = std::max(farthestFromRing, std::abs(glm::length(chaser->transform()->position()) - kRingRadius));
  }
  // The straight legs alone come 2 units inside the circle; a way through the middle would give
  // far more than 5.
  EXPECT_LT(farthestFromRing, 5.0f);  // round the ring, not across it
  EXPECT_NEAR(Distance(chaser->transform()->position(), onTheRing), BumperStop(*vehicle), 0.2f);
}

// A chase vehicle that knows no roads drives straight at the player.
TEST_F(TrafficManagerTest, WithoutRoadsAChaseVehicleDrivesStraightAtThePlayer) {
  traffic->roads.clear();
  GameObject* chaser = At("Police", {0, 0, 50});
  chaser->transform()->LookAt({0, 0, 0});
  chaser->AddComponent<Vehicle>()->vehicleStatus = VehicleStatus::ChasePlayer;
  Frames(120);
  EXPECT_LT(Distance(chaser->transform()->position(), {0, 0, 0}), 40);
  Frames(600);
  EXPECT_NEAR(Distance(chaser->transform()->position(), {0, 0, 0}), BumperStop(*chaser->GetComponent<Vehicle>()), 0.2f);
}

// An answer passed in decides; without one the free ride query is asked, and with no query it
// counts as not being a free ride.
TEST_F(TrafficManagerTest, OffAiSwitchesTheChaseTemplatesOffOutsideFreeRide) {
  GameObject* holder = police->parent();
  const struct {
    const char* mode;
    std::function<void(TrafficManager*)> call;
    bool templatesStayOn;
  } cases[] = {
      {"mission", [](TrafficManager* t) { t->OffAi(false); }, false},
      {"free ride", [](TrafficManager* t) { t->OffAi(true); }, true},
      {"asked, free ride",
       [](TrafficManager* t) {
         t->freeRideQuery = [] { return true; };
         t->OffAi();
       },
       true},
      {"asked, career",
       [](TrafficManager* t) {
         t->freeRideQuery = [] { return false; };
         t->OffAi();
       },
       false},
      {"nobody to ask", [](TrafficManager* t) { t->OffAi(); }, false},
  };
  for (const auto& c : cases) {
    // A query left by the case before would answer for the last one.
    traffic->freeRideQuery = nullptr;
    police->SetActive(true);
    c.call(traffic);
    // Checks activeSelf, because under the inactive holder activeInHierarchy is false either way.
    EXPECT_EQ(police->activeSelf(), c.templatesStayOn) << c.mode;
    EXPECT_FALSE(holder->activeSelf()) << c.mode;  // only the listed objects are touched
  }
}

TEST_F(TrafficManagerTest, NoChaseVehicleIsCopiedAfterOffAi) {
  traffic->maxVehicles = 0;
  traffic->maxChaseVehicles = 2;
  Frames(3);
  ASSERT_EQ(traffic->chaseVehicleCount, 2);
  traffic->OffAi(false);
  // One below the maximum of 2 would normally buy a replacement, but the only template is switched
  // off.
  traffic->chaseVehicleCount--;
  Frames(3);
  EXPECT_EQ(traffic->chaseVehicleCount, 1);
  EXPECT_EQ(OfName("Police(Clone)").size(), 2u);  // the ones out there drive on
}

TEST_F(TrafficManagerTest, TheSameSeedSpawnsTheSameTraffic) {
  std::vector<Vector3> first;
  Frames(3);
  for (GameObject* copy : traffic->Spawned()) first.push_back(copy->transform()->position());
  ASSERT_EQ(first.size(), 3u);

  // A fresh manager with the same seed, after the first one's traffic is gone.
  for (GameObject* copy : traffic->Spawned()) Destroy(copy);
  Destroy(traffic->gameObject());
  // Destruction waits for the end of a frame; after this one the old manager has let go of
  // Instance and the new one can take it.
  engine.Frame();
  auto* again = GameObject::Create("Traffic")->AddComponent<TrafficManager>();
  again->player = player->transform();
  again->roads.push_back(road->transform());
  again->carTemplates.push_back(car);
  again->maxVehicles = 3;
  again->maxPedestrians = 0;
  again->maxChaseVehicles = 0;
  Frames(3);
  std::vector<Vector3> second;
  for (GameObject* copy : again->Spawned()) second.push_back(copy->transform()->position());
  ASSERT_EQ(second.size(), 3u);
  // Compared index by index, so the order of spawning must match too; both sets were read after
  // three frames.
  for (size_t i = 0; i < 3; ++i) EXPECT_LT(Distance(first[i], second[i]), 0.5f) << i;
  EXPECT_EQ(TrafficManager::Instance.get(), again);
}

TEST_F(TrafficManagerTest, InstanceIsClearedWhenTheManagerGoes) {
  EXPECT_EQ(TrafficManager::Instance.get(), traffic);
  Destroy(traffic->gameObject());
  engine.Frame();
  EXPECT_FALSE(TrafficManager::Instance);
}

}  // namespace
}  // namespace engine
