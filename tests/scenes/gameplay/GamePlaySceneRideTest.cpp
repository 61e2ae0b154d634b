// The gameplay scene in the physics world: the chosen bike rides on the
// road, the chase camera keeps behind it, and the traffic lives round it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/DestroyGameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/ChaseCamera.h"
#include "platform/kits/KeepDistance.h"
#include "platform/kits/PathMover.h"
#include "platform/kits/TrafficManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/gameplay/GamePlaySceneFixture.h"

namespace gameplay_scene_test {
namespace {

using engine::GameObject;
using engine::TrafficManager;
using engine::Vector3;

// Built on the first call and then shared by the tests of this file. The tests hold it against the
// loaded scene, so it must come out as the same town.
const scenes::CityLayout& City() {
  static const scenes::CityLayout city = scenes::GenerateCity();
  return city;
}

// Distance on the ground, leaving out height, so that a bike's ride height or a camera's position
// above it does not add to the result.
float FlatDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST_F(GamePlaySceneTest, TheBikeRidesForwardOnTheRoadAndTheChaseCameraKeepsBehindIt) {
  Load();
  engine::Transform* bike = Bike()->transform();
  // The directions are kept from before the ride. Measured against the bike's later heading, a
  // slow curve would go unnoticed.
  const Vector3 start = bike->position(), ahead = bike->forward(), side = bike->right();
  ASSERT_TRUE(City().roads.OnCarriageway(start)) << "the first start point is on a road";
  Controller()->Accelerate(true);
  Run(3.0);
  const Vector3 at = bike->position();
  const float speed = Controller()->ForwardSpeed();
  EXPECT_GT(speed, 10.0f);
  EXPECT_LE(speed, Controller()->topSpeed + 0.01f);
  // Splits the way travelled into a part along the starting direction and a part across it: more
  // than 15 ahead, less than 0.5 to the side.
  EXPECT_GT(glm::dot(at - start, ahead), 15.0f);
  EXPECT_LT(std::abs(glm::dot(at - start, side)), 0.5f) << "straight on with the bars straight";
  EXPECT_GT(bike->up().y, 0.99f) << "upright";
  EXPECT_NEAR(at.y, Controller()->rideHeight, 0.15f) << "on its wheels";
  EXPECT_TRUE(Controller()->grounded());
  EXPECT_TRUE(City().roads.OnCarriageway(at));

  const engine::Transform* camera = engine::ChaseCamera::current->transform();
  // Projects the line from camera to bike onto the bike's heading. A camera 6 behind gives 6, one
  // in front gives a negative number.
  const float behind = glm::dot(at - camera->position(), bike->forward());
  EXPECT_GT(behind, 3.0f) << "the camera is behind the bike";
  EXPECT_LT(FlatDistance(camera->position(), at), 12.0f) << "and keeps up with it";
  EXPECT_GT(camera->position().y, at.y + 1.0f);
  // A cosine of 0.95 is about 18 degrees, so the bike must lie within that angle of the camera's
  // line of sight.
  EXPECT_GT(glm::dot(camera->forward(), glm::normalize(at - camera->position())), 0.95f) << "looking at it";
}

TEST_F(GamePlaySceneTest, ABikeSetDownAtAStreetLevelPoseSettlesOnItsWheels) {
  auto& scene = Load();
  // The level's start poses (spawn points, mission starts, hand-overs) stand
  // on the road; the spawner copies them to the bike as they are.
  const engine::Transform* pose = scene.missions[1]->GetChild(0)->transform();
  auto* body = Bike()->GetComponent<engine::Rigidbody>();
  Bike()->transform()->SetPosition(pose->position());
  Bike()->transform()->SetRotation(pose->rotation());
  // Starts from rest, so that any speed left at the end comes from the settling itself.
  body->velocity = {0, 0, 0};
  float highest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    engine.Frame();
    // The highest point is tracked on each frame, because a bike that jumped could be back on its
    // wheels by the last one.
    highest = std::max(highest, Bike()->transform()->position().y);
  }
  EXPECT_LT(highest, Controller()->rideHeight + 0.3f) << "it rises onto its wheels without a jump";
  EXPECT_NEAR(Bike()->transform()->position().y, Controller()->rideHeight, 0.1f);
  EXPECT_LT(glm::length(body->velocity), 0.2f);
  EXPECT_LT(FlatDistance(Bike()->transform()->position(), pose->position()), 0.2f);
  EXPECT_GT(Bike()->transform()->up().y, 0.99f);
}

struct Census {
  int vehicles = 0, pedestrians = 0, chasers = 0;
  float farthest = 0;
};

// Counts the traffic afresh from the spawned objects, independently of the manager's own counters.
// Members without a DestroyGameObject are skipped. The flags are added up as 0 or 1 and
// separately, so a member with two of them set counts in both groups.
Census CountTraffic(const TrafficManager& manager) {
  Census census;
  for (GameObject* member : manager.Spawned()) {
    auto* cleanUp = member->GetComponent<DestroyGameObject>();
    if (!cleanUp) continue;
    census.vehicles += cleanUp->vehicle;
    census.pedestrians += cleanUp->human;
    census.chasers += cleanUp->PoliceChase;
    census.farthest =
        std::max(census.farthest, glm::length(member->transform()->position() - manager.player->position()));
  }
  return census;
}

// Checks two things: the manager's counters stand at their limits, and they agree with a fresh
// count. A counter not lowered when a member is cleared would pass the first and fail the second.
void ExpectFullAndTrue(const TrafficManager& manager) {
  const Census census = CountTraffic(manager);
  EXPECT_EQ(manager.vehicleCount, manager.maxVehicles);
  EXPECT_EQ(manager.pedestrianCount, manager.maxPedestrians);
  EXPECT_EQ(manager.chaseVehicleCount, manager.maxChaseVehicles);
  EXPECT_EQ(census.vehicles, manager.vehicleCount) << "the count is what lives";
  EXPECT_EQ(census.pedestrians, manager.pedestrianCount);
  EXPECT_EQ(census.chasers, manager.chaseVehicleCount);
  EXPECT_LE(census.farthest, 150.0f) << "nothing is kept beyond the clearing distance";
}

TEST_F(GamePlaySceneTest, TrafficFillsUpRoundThePlayerMovesAlongItsRoutesAndFollowsThePlayerAcrossTown) {
  auto& scene = Load();
  auto& manager = *scene.traffic->GetComponent<TrafficManager>();
  Run(1.0);
  ExpectFullAndTrue(manager);
  // A Ref turns false once its object is destroyed, which lets the test ask later who is still
  // there. The position beside it is the starting point for measuring movement.
  std::vector<std::pair<engine::Ref<GameObject>, Vector3>> before;
  for (GameObject* member : manager.Spawned()) before.emplace_back(member, member->transform()->position());
  Run(2.0);
  int cars = 0, walkers = 0;
  for (auto& [member, was] : before) {
    ASSERT_TRUE(member) << "nothing near the player is cleared away";
    const auto* cleanUp = member->GetComponent<DestroyGameObject>();
    const float moved = FlatDistance(member->transform()->position(), was);
    // The comparison adds 1 for each walker that got more than 2 away from its starting point in
    // the 2 seconds.
    if (cleanUp->human) walkers += moved > 2.0f;
    if (!cleanUp->vehicle) continue;
    cars += moved > 4.0f;  // at least half speed: a car queued behind a slower one still drives on
    EXPECT_TRUE(City().roads.OnCarriageway(member->transform()->position())) << member->name();
  }
  // The snapshot was taken with the traffic at its limit, so equality here means that not one car
  // stayed behind.
  EXPECT_EQ(cars, manager.maxVehicles) << "every car drives on";
  EXPECT_EQ(walkers, manager.maxPedestrians) << "every walker walks on";

  // Across town: the old traffic is cleared away and new traffic fills up round the player.
  const Vector3 here = Bike()->transform()->position();
  const auto& nodes = City().roads.nodes();
  // Comparing by distance from the bike makes the largest element the road node farthest away,
  // which gives the old traffic the best chance of being out of range.
  const Vector3 there = *std::max_element(nodes.begin(), nodes.end(), [&](const Vector3& a, const Vector3& b) {
    return FlatDistance(a, here) < FlatDistance(b, here);
  });
  // The node is raised by the ride height, so the bike is set down on its wheels and not in the
  // road.
  Bike()->transform()->SetPosition(there + Vector3(0, Controller()->rideHeight, 0));
  Run(1.0);
  ExpectFullAndTrue(manager);
  for (auto& [member, was] : before) EXPECT_FALSE(member) << "left behind and cleared";
}

// The bike parked in a car's lane, in the whole scene with its physics and
// contact rules: the car waits a few seconds at most and gets by, and the
// rider is left with a clear road.
TEST_F(GamePlaySceneTest, ACarMeetingTheParkedBikeInItsLaneGetsByWithinSeconds) {
  auto& scene = Load();
  auto& manager = *scene.traffic->GetComponent<TrafficManager>();
  Run(1.0);
  GameObject* car = nullptr;
  Vector3 from{0}, way{0};
  for (GameObject* member : manager.Spawned()) {
    auto* mover = member->GetComponent<engine::PathMover>();
    // A usable car needs both parts: KeepDistance to react to the bike and a PathMover to tell its
    // route.
    if (!member->GetComponent<engine::KeepDistance>() || !mover) continue;
    std::vector<Vector3> ahead;
    mover->PathAhead(60, ahead);
    // A heading needs two points that are not almost on top of each other, or normalizing would
    // have nothing to work with.
    if (ahead.size() < 2 || FlatDistance(ahead[0], ahead[1]) < 1) continue;
    const Vector3 first = glm::normalize(Vector3(ahead[1].x - ahead[0].x, 0, ahead[1].z - ahead[0].z));
    float straight = 0;
    // Adds up the route's legs until one turns off by more than about 2.6 degrees, which is what
    // 0.999 stands for as a cosine. Legs of 15, 15 and 15 in line give 45, enough for the 40
    // wanted. Legs of almost no length are not normalized and do not end the straight.
    for (size_t k = 1; k < ahead.size(); ++k) {
      const Vector3 leg = Vector3(ahead[k].x - ahead[k - 1].x, 0, ahead[k].z - ahead[k - 1].z);
      if (glm::length(leg) > 1e-3f && glm::dot(glm::normalize(leg), first) < 0.999f) break;
      straight += glm::length(leg);
    }
    if (straight >= 40) {
      car = member;
      from = ahead[0];
      way = first;
      break;
    }
  }
  ASSERT_NE(car, nullptr) << "a car with a long straight ahead of it";
  // Halfway along the required 40, the bike leaves the car 20 to approach and 20 to get by before
  // the road may bend.
  const Vector3 spot = from + way * 20.0f;
  Bike()->transform()->SetPosition(spot + Vector3(0, Controller()->rideHeight, 0));
  // The point looked at is one unit along the lane at the bike's own height, so the bike stands
  // level and faces the way the car drives.
  Bike()->transform()->LookAt(spot + Vector3(0, Controller()->rideHeight, 0) + way);
  // The Ref notices when the car is destroyed, while driver is a plain pointer that does not. So
  // driver may be used only while watched still holds.
  const engine::Ref<GameObject> watched = car;
  auto* driver = car->GetComponent<engine::KeepDistance>();
  float longestStand = 0;
  bool waitedForTheBike = false;
  for (int frame = 0; frame < 60 * 20 && watched; ++frame) {
    engine.Frame();
    // The frame just run may have cleared the car away, so this has to come before driver is
    // touched again.
    if (!watched) break;
    longestStand = std::max(longestStand, driver->standingFor());
    // Once true it stays true, so a wait that ended before the last frame still counts as having
    // met the bike.
    waitedForTheBike |= driver->waitingFor() == Bike();
  }
  EXPECT_TRUE(waitedForTheBike) << "it met the bike";
  EXPECT_LT(longestStand, driver->patience + 1.5f) << "and did not stand there for long";
  // A car that got by may have been cleared before the loop ended; its final place can be checked
  // only if it still exists. Being past means more than 5 beyond the bike along the lane.
  if (watched) {
    const Vector3 at = watched->transform()->position();
    EXPECT_GT(glm::dot(at - spot, way), 5.0f) << "it is past the bike";
  }
}

// Who the play-area volume hears from.
class VolumeLog : public engine::Component {
 public:
  std::vector<std::string> entered, exited;
  void OnTriggerEnter(engine::Collider& other) override { entered.push_back(Who(other)); }
  void OnTriggerExit(engine::Collider& other) override { exited.push_back(Who(other)); }

 private:
  static std::string Who(engine::Collider& other) {
    // The tag is taken from the body a collider belongs to, so a collider on a child of the bike
    // still reports the bike. A collider without a body answers for itself.
    engine::Rigidbody* body = other.attachedRigidbody();
    return (body ? body->gameObject() : other.gameObject())->tag();
  }
};

TEST_F(GamePlaySceneTest, ThePlayAreaHearsTheBikeLeaveButNeverTheTraffic) {
  auto& scene = Load();
  // Added before the first frames are run, so that what the volume hears from then on is recorded.
  auto* volume = scene.playArea->AddComponent<VolumeLog>();
  Run(1.0);
  // There must be traffic at all, or its absence from the log would prove nothing.
  ASSERT_GT(scene.traffic->GetComponent<TrafficManager>()->vehicleCount, 0);
  for (const auto& tag : volume->entered) EXPECT_EQ(tag, "Player") << "traffic stays out of the volume's sight";
  // Puts the bike 30 beyond the area's edge in one step, without riding there.
  Bike()->transform()->SetPosition({City().playArea.Max().x + 30, Controller()->rideHeight, 0});
  Run(0.2);
  // Exactly one leave is expected: none would mean the volume missed the bike, and two would mean
  // it heard the same exit twice.
  EXPECT_EQ(std::count(volume->exited.begin(), volume->exited.end(), "Player"), 1);
}

}  // namespace
}  // namespace gameplay_scene_test
