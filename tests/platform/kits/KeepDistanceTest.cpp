// Traffic that looks ahead: cars on their routes brake smoothly for the
// player's bike and the cars in front, stop a gap behind them without ever
// touching, and drive on when the way clears; the police car does the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/KeepDistance.h"
#include "platform/kits/KitFixture.h"
#include "platform/kits/PathMover.h"
#include "platform/kits/RoadAhead.h"
#include "platform/kits/TrafficManager.h"
#include "platform/kits/Vehicle.h"

namespace engine {
namespace {

using kittest::Distance;

constexpr float kCarHalf = 2.0f;  // a car without a box of its own counts as 4 m long
constexpr float kFrame = 1.0f / 60;

// A long straight road north along x = 0, driven one way.
class KeepDistanceTest : public kittest::KitFixture {
 protected:
  KeepDistanceTest() {
    player = At("Player", {0, 0, 500});
    traffic = GameObject::Create("Traffic")->AddComponent<TrafficManager>();
    traffic->player = player->transform();
    traffic->maxVehicles = 0;
    traffic->maxPedestrians = 0;
    traffic->maxChaseVehicles = 0;
    traffic->despawnDistance = 0;
    road = GameObject::Create("Road");
    for (float z = 0; z <= 400; z += 40) At("Point", {0, 0, z}, road);
    traffic->roads.push_back(road->transform());
    holder = GameObject::Create("Templates");
    holder->SetActive(false);
  }

  // A car of the manager's, set on the road at z (a multiple of 40) heading north.
  GameObject* Car(float z, float speed) {
    GameObject* original = GameObject::Create("Car", holder);
    original->AddComponent<PathMover>()->speed = speed;
    traffic->carTemplates = {original};
    traffic->spawnRadius = 1000;
    traffic->minSpawnDistance = 0;
    traffic->spawnSpacing = 0;
    GameObject* car = traffic->Spawn(TrafficKind::Car);
    traffic->carTemplates.clear();
    if (!car) return nullptr;
    car->transform()->SetPosition({0, 0, z});
    car->transform()->LookAt({0, 0, z + 40});
    car->GetComponent<PathMover>()->SetPath(road->transform(), static_cast<int>(z / 40) + 1);
    return car;
  }

  // Bumper to bumper along the road from a car to the player's bike.
  float RoomToBike(GameObject* car) const {
    return player->transform()->position().z - car->transform()->position().z - kCarHalf - traffic->playerHalfLength;
  }

  GameObject* player;
  TrafficManager* traffic;
  GameObject* road;
  GameObject* holder;
};

TEST_F(KeepDistanceTest, ACarStopsAGapBehindTheStandingBikeAndDrivesOnWhenItMoves) {
  player->transform()->SetPosition({0.4f, 0, 120});  // in the lane, a little off its middle
  GameObject* car = Car(0, 9);
  ASSERT_NE(car, nullptr);
  auto* driver = car->GetComponent<KeepDistance>();
  ASSERT_NE(driver, nullptr) << "the manager's cars keep their distance";
  float closest = 1e9f;
  for (int frame = 0; frame < 60 * 30 && driver->standingFor() < 1; ++frame) {  // then it would pull round
    engine.Frame();
    closest = std::min(closest, RoomToBike(car));
  }
  EXPECT_NEAR(RoomToBike(car), driver->gap, 0.05f) << "waits a gap behind";
  EXPECT_GE(closest, driver->gap - 0.05f) << "never closer";
  EXPECT_EQ(driver->speed(), 0);
  EXPECT_EQ(driver->waitingFor(), player);

  player->transform()->SetPosition({0, 0, 500});  // rides off
  Frames(60 * 3);
  EXPECT_GT(car->transform()->position().z, 120) << "drives on past where the bike stood";
  EXPECT_EQ(driver->waitingFor(), nullptr);
}

TEST_F(KeepDistanceTest, ABikeBesideTheLaneAndACarCrossingItDoNotStopIt) {
  player->transform()->SetPosition({3.5f, 0, 60});  // in the next lane
  GameObject* car = Car(0, 9);
  GameObject* crossing = At("Crossing", {0, 0, 30});
  crossing->transform()->LookAt({10, 0, 30});
  traffic->RoadUsers();  // (a car of the manager's only: this one is not)
  Frames(60 * 10);
  EXPECT_GT(car->transform()->position().z, 90);
}

// A faster car looks farther ahead and starts braking sooner; each brakes no
// harder than its braking (until the last creep) and stops at its gap.
TEST_F(KeepDistanceTest, BrakingStartsFartherAheadTheFasterTheCar) {
  struct Run {
    float cruise;
    float roomWhenBraking = -1;
    float hardest = 0;
  };
  std::vector<Run> runs{{5}, {10}, {15}};
  for (Run& run : runs) {
    SCOPED_TRACE(run.cruise);
    player->transform()->SetPosition({0, 0, 200});
    GameObject* car = Car(0, run.cruise);
    auto* driver = car->GetComponent<KeepDistance>();
    float last = driver->speed();
    for (int frame = 0; frame < 60 * 60 && driver->standingFor() < 1; ++frame) {
      engine.Frame();
      if (run.roomWhenBraking < 0 && driver->speed() < run.cruise - 1e-3f) run.roomWhenBraking = RoomToBike(car);
      if (driver->speed() > 1) run.hardest = std::max(run.hardest, (last - driver->speed()) / kFrame);
      last = driver->speed();
    }
    EXPECT_NEAR(RoomToBike(car), driver->gap, 0.05f);
    EXPECT_LE(run.hardest, driver->braking * 1.05f);
    Destroy(car);
    engine.Frame();
  }
  EXPECT_LT(runs[0].roomWhenBraking, runs[1].roomWhenBraking);
  EXPECT_LT(runs[1].roomWhenBraking, runs[2].roomWhenBraking);
}

// A fast car catches up with a slow one: it falls in behind at the slow
// one's speed, never nearer than the gap, and no rear-end jam forms.
TEST_F(KeepDistanceTest, AFastCarFollowsASlowOneAtAGap) {
  GameObject* slow = Car(40, 4);
  GameObject* fast = Car(0, 10);
  auto* driver = fast->GetComponent<KeepDistance>();
  float closest = 1e9f;
  for (int frame = 0; frame < 60 * 25; ++frame) {
    engine.Frame();
    closest = std::min(closest, slow->transform()->position().z - fast->transform()->position().z - 2 * kCarHalf);
  }
  EXPECT_GE(closest, driver->gap - 0.05f);
  EXPECT_NEAR(driver->speed(), 4, 0.1f);
  EXPECT_EQ(driver->waitingFor(), slow);
}

// The police car comes up behind the bike along the road and stops its gap
// behind, even told to come nearer; with a car standing between, it waits
// behind the car.
TEST_F(KeepDistanceTest, ThePoliceCarStopsAGapBehindWhatIsAhead) {
  const struct {
    const char* what;
    bool carBetween;
  } cases[] = {{"the bike ahead", false}, {"a car between", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    player->transform()->SetPosition({0, 0, 200});
    GameObject* standing = c.carBetween ? Car(160, 9) : nullptr;
    if (standing) standing->GetComponent<PathMover>()->Stop();
    GameObject* police = At("Police", {0, 0, 20});
    police->transform()->LookAt({0, 0, 200});
    auto* chase = police->AddComponent<Vehicle>();
    chase->vehicleStatus = VehicleStatus::ChasePlayer;
    chase->chaseStopDistance = 1;  // nearer than its gap allows
    float closest = 1e9f;
    const float ahead = standing ? 160 - kCarHalf : 200 - traffic->playerHalfLength;
    for (int frame = 0; frame < 60 * 40; ++frame) {
      engine.Frame();
      closest = std::min(closest, ahead - police->transform()->position().z - 2.3f);
    }
    EXPECT_NEAR(ahead - police->transform()->position().z - 2.3f, chase->chaseGap, 0.1f);
    EXPECT_GE(closest, chase->chaseGap - 0.1f);
    EXPECT_LT(chase->speed(), 0.01f);
    Destroy(police);
    if (standing) Destroy(standing);
    engine.Frame();
  }
}

// Whether two flat boxes along z (half length, half width) overlap.
bool Overlap(const Vector3& a, const Vector3& b, float halfLengths, float halfWidths) {
  return std::abs(a.z - b.z) < halfLengths && std::abs(a.x - b.x) < halfWidths;
}

// A car standing in the lane, ahead of a driving one, held the way a crash
// holds it (its mover switched off).
GameObject* Held(GameObject* car) {
  car->GetComponent<PathMover>()->SetEnabled(false);
  return car;
}

// Nobody is boxed in: a car that stands for the bike, or behind a car that
// stands, waits its patience, pulls round on the free side without touching
// it, and goes back into its lane once past.
TEST_F(KeepDistanceTest, ACarStandingInTheWayPullsRoundItAndBackIntoItsLane) {
  const struct {
    const char* what;
    float bikeX;     // where the bike stands across the lane
    bool carAhead;   // else the bike
    float passSide;  // the side it pulls out to: -1 left, 1 right
  } cases[] = {
      {"the bike in the middle of the lane", 0, false, -1},
      {"the bike on the left of it", -0.6f, false, 1},
      {"the bike on the right of it", 0.6f, false, -1},
      {"a car held by a crash", 0, true, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    player->transform()->SetPosition({c.bikeX, 0, 120});
    GameObject* ahead = c.carAhead ? Held(Car(120, 9)) : player;
    const float aheadHalf = c.carAhead ? kCarHalf : traffic->playerHalfLength;
    const float aheadHalfWidth = c.carAhead ? 0.9f : traffic->playerHalfWidth;
    GameObject* car = Car(40, 9);
    auto* driver = car->GetComponent<KeepDistance>();
    auto* mover = car->GetComponent<PathMover>();
    float longestStand = 0, widest = 0;
    bool touched = false;
    int frame = 0;
    for (; frame < 60 * 40 && car->transform()->position().z < 200; ++frame) {
      engine.Frame();
      longestStand = std::max(longestStand, driver->standingFor());
      widest = c.passSide * std::max(c.passSide * widest, c.passSide * mover->currentOffset());
      touched |= Overlap(car->transform()->position(), ahead->transform()->position(), kCarHalf + aheadHalf,
                         0.9f + aheadHalfWidth);
    }
    EXPECT_LT(frame, 60 * 25) << "past within a bounded time";
    EXPECT_FALSE(touched);
    EXPECT_GE(longestStand, driver->patience) << "waits its patience first";
    EXPECT_LT(longestStand, driver->patience + 1);
    EXPECT_GT(widest * c.passSide, 0) << "out to the nearer free side";
    EXPECT_GE(std::abs(widest - c.bikeX), 0.9f + aheadHalfWidth + driver->passClearance - 1e-3f) << "clear of it";
    EXPECT_EQ(mover->currentOffset(), 0) << "and back in its lane";
    EXPECT_NEAR(car->transform()->position().x, 0, 1e-3f);
    Destroy(car);
    if (c.carAhead) Destroy(ahead);
    engine.Frame();
  }
}

// Two cars queued behind the standing bike both get by, the second behind
// the first, never touching.
TEST_F(KeepDistanceTest, AQueueBehindTheBikeGetsByOneAfterTheOther) {
  player->transform()->SetPosition({0, 0, 120});
  GameObject* first = Car(80, 9);
  GameObject* second = Car(40, 9);
  bool touched = false;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    engine.Frame();
    const Vector3 a = first->transform()->position(), b = second->transform()->position();
    touched |= Overlap(a, b, 2 * kCarHalf, 1.8f);
    for (const Vector3& car : {a, b})
      touched |= Overlap(car, player->transform()->position(), kCarHalf + 1.1f, 0.9f + 0.5f);
  }
  EXPECT_FALSE(touched);
  EXPECT_GT(first->transform()->position().z, 130);
  EXPECT_GT(second->transform()->position().z, 130);
}

// A car standing in the left lane a little way past the bike takes that
// side: it pulls round on the right.
TEST_F(KeepDistanceTest, ASideTakenFurtherUpIsNotPulledInto) {
  player->transform()->SetPosition({0, 0, 120});
  GameObject* further = Held(Car(120, 9));
  further->transform()->SetPosition({-2.6f, 0, 140});
  GameObject* car = Car(40, 9);
  auto* mover = car->GetComponent<PathMover>();
  float widest = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    engine.Frame();
    widest = std::abs(mover->currentOffset()) > std::abs(widest) ? mover->currentOffset() : widest;
  }
  EXPECT_GT(widest, 1.5f) << "out to the right";
  EXPECT_GT(car->transform()->position().z, 130);
}

// With both sides taken (standing cars beside the bike) it cannot pull
// round: it gives up after a while and leaves the road.
TEST_F(KeepDistanceTest, ACarThatCannotGetRoundLeavesTheRoad) {
  player->transform()->SetPosition({0, 0, 120});
  GameObject* left = Held(Car(120, 9));
  GameObject* right = Held(Car(120, 9));
  left->transform()->SetPosition({-2.6f, 0, 120});
  right->transform()->SetPosition({2.6f, 0, 120});
  const Ref<GameObject> car = Car(40, 9);
  const float giveUp = car->GetComponent<KeepDistance>()->giveUpAfter;
  float stood = 0;
  for (int frame = 0; frame < 60 * 40 && car; ++frame) {
    engine.Frame();
    if (car) stood = car->GetComponent<KeepDistance>()->standingFor();
  }
  EXPECT_FALSE(car) << "gone";
  EXPECT_GE(stood, giveUp - 0.05f) << "only after standing its time";
  EXPECT_EQ(traffic->Spawned().size(), 2u);
}

TEST(SafeSpeedTest, AcceleratesToCruiseAndNeverPassesTheStopLine) {
  EXPECT_FLOAT_EQ(SafeSpeed(0, 10, 1000, 2, 4, 0.5f), 1);          // moving off
  EXPECT_FLOAT_EQ(SafeSpeed(9.9f, 10, 1000, 2, 4, 0.5f), 10);      // cruising
  EXPECT_FLOAT_EQ(SafeSpeed(10, 10, 2, 2, 4, 0.02f), 4);           // sqrt(2 * 4 * 2)
  EXPECT_FLOAT_EQ(SafeSpeed(10, 10, 0.001f, 2, 4, 0.02f), 0.05f);  // the last millimetre in one step
  EXPECT_EQ(SafeSpeed(10, 10, 0, 2, 4, 0.02f), 0);
  EXPECT_LT(LookReach(5, 3.5f, 4), LookReach(10, 3.5f, 4));
  EXPECT_FLOAT_EQ(LookReach(0, 3.5f, 4), 3.5f);
}

}  // namespace
}  // namespace engine
