// The bot on the real bike in the gameplay scene: from a start point along
// the roads through traffic into a customer's parking volume, and down every
// driving-test lane between its hurdles, with the kit's own physics.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/AutoplayDriver.h"
#include "app/AutoplayTargets.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/gameplay/GamePlaySceneFixture.h"

namespace gameplay_scene_test {
namespace {

using engine::GameObject;
using engine::Vector3;

const scenes::CityLayout& City() {
  static const scenes::CityLayout city = scenes::GenerateCity();
  return city;
}

// The hurdles the bike ran into.
class TriggerTally : public engine::Component {
 public:
  int hurdles = 0;
  void OnTriggerEnter(engine::Collider& other) override { hurdles += other.gameObject()->tag() == "Vehicleee"; }
};

// The bike's body (2 m long) overlaps the volume's footprint: what the
// trigger rules count as staying in it.
bool Overlaps(const GameObject& volume, const Vector3& bike) {
  constexpr float kHalfLength = 1.0f, kHalfWidth = 0.3f;
  const auto* box = volume.GetComponent<engine::BoxCollider>();
  const Vector3 local = volume.transform()->InverseTransformPoint(bike) - box->center;
  return std::abs(local.x) <= box->size.x * 0.5f + kHalfWidth && std::abs(local.z) <= box->size.z * 0.5f + kHalfLength;
}

class AutoplayDriverTest : public GamePlaySceneTest {
 protected:
  // Rides until the bike stands at the goal, or the level's trigger rules
  // take the bike in (the volume goes); the game seconds it took, or -1.
  // `inside` tells whether the bike was within the volume's footprint then.
  double RideTo(GameObject& volume, const app::AutoplayGoal& goal, double limit, bool& inside) {
    const engine::Ref<GameObject> alive(&volume);
    for (int frame = 0; frame < static_cast<int>(limit * 60); ++frame) {
      inside = Overlaps(volume, Bike()->transform()->position());
      const bool there = driver.DriveTo(*Controller(), goal, engine.time().time);
      if (there && std::abs(Controller()->ForwardSpeed()) < 0.2f) return engine.time().time - start;
      engine.Frame();
      if (!alive || !volume.activeInHierarchy()) return engine.time().time - start;
    }
    return -1;
  }
  // At rest at the pose, free to ride (the last finish left it parked).
  void PlaceAt(const GameObject& pose) {
    auto* body = Bike()->GetComponent<engine::Rigidbody>();
    body->velocity = body->angularVelocity = Vector3(0, 0, 0);
    body->isKinematic = false;
    body->drag = Controller()->normalDrag;
    Bike()->transform()->SetPosition(pose.transform()->position() + Vector3(0, Controller()->rideHeight, 0));
    Bike()->transform()->SetRotation(pose.transform()->rotation());
    Run(0.5);
    start = engine.time().time;
  }

  app::AutoplayDriver driver{City().roads};
  double start = 0;
};

TEST_F(AutoplayDriverTest, RidesThroughTrafficIntoTheFirstCustomersParkingVolume) {
  auto& scene = Load();
  GameObject* mission = scene.missions[1].get();
  mission->SetActive(true);
  Controller()->target = scene.missionTargets[1]->transform();
  GameObject* volume = app::GoalVolume(*Controller());
  ASSERT_NE(volume, nullptr);
  EXPECT_EQ(volume->tag(), "Customer");
  EXPECT_EQ(volume->parent(), mission->GetChild(1)) << "the volume of the customer the arrow leads to";
  PlaceAt(*scene.taxiSpawnPoints->GetChild(0));
  bool inside = false;
  const double took = RideTo(*volume, app::GoalIn(*volume, true), 120, inside);
  ASSERT_GT(took, 0) << "the bike never stopped at the customer; it is at " << Bike()->transform()->position().x << ", "
                     << Bike()->transform()->position().z;
  EXPECT_TRUE(inside);
  EXPECT_LE(driver.resets(), 1);
}

TEST_F(AutoplayDriverTest, RidesEveryDrivingTestLaneAlongItsCourseWithoutTouchingAHurdle) {
  auto& scene = Load();
  scene.traffic->SetActive(false);
  auto* tally = Bike()->AddComponent<TriggerTally>();
  for (int number = 1; number <= 3; ++number) {
    GameObject* course = scene.drivingTest[static_cast<size_t>(number)].get();
    course->SetActive(true);
    PlaceAt(*course->GetChild(0));
    GameObject* volume = course->GetChild(2)->GetChild(0);  // the finish line's volume
    ASSERT_TRUE(app::IsParkingVolume(*volume)) << number;
    app::AutoplayGoal goal = app::GoalIn(*volume, false);
    goal.course = City().drivingTests[static_cast<size_t>(number)].course;
    bool inside = false;
    const double took = RideTo(*volume, goal, 90, inside);
    ASSERT_GT(took, 0) << "test " << number;
    EXPECT_TRUE(inside) << "test " << number;
    EXPECT_EQ(tally->hurdles, 0) << "test " << number;
    course->SetActive(false);
  }
  EXPECT_EQ(driver.resets(), 0);
}

}  // namespace
}  // namespace gameplay_scene_test
