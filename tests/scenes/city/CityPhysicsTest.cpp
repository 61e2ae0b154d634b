// The city in the physics world: a rider rests on the ground, parks in a
// customer's volume, touches a hurdle and fails by riding out of town.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/city/CityObjects.h"
#include "scenes/city/MissionObjects.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Records the volumes the rider's trigger callbacks report.
class TriggerLog : public engine::Component {
 public:
  // Both lists keep every event in order, repeats included, so a count tells how often a volume
  // was entered, not whether the rider is inside it now.
  std::vector<const GameObject*> entered, exited;
  void OnTriggerEnter(engine::Collider& other) override { entered.push_back(other.gameObject()); }
  void OnTriggerExit(engine::Collider& other) override { exited.push_back(other.gameObject()); }
};

// Builds the whole city plus one rider in a single scene, so both exist before the first frame
// runs.
class CityPhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().Register("CityOnly", [this] {
      objects = scenes::BuildCityObjects(city());
      rider = GameObject::Create("Rider");
      rider->SetTag("Player");
      auto* box = rider->AddComponent<engine::BoxCollider>();
      box->size = {0.8f, 1.4f, 2.0f};
      // Half of the 1.4 height puts the underside at 0.7 - 0.7 = 0, so the rider's position is the
      // point where it touches the ground.
      box->center = {0, 0.7f, 0};
      body = rider->AddComponent<engine::Rigidbody>();
      log = rider->AddComponent<TriggerLog>();
    });
    engine.scenes().LoadScene("CityOnly");
    engine.Frame();
  }
  static const scenes::CityLayout& city() {
    static const scenes::CityLayout layout = scenes::GenerateCity();
    return layout;
  }
  // The velocity is cleared along with the move; otherwise speed gathered while falling at the
  // last place would carry the rider away from the new one.
  void Put(const Vector3& at) {
    rider->transform()->SetPosition(at);
    body->velocity = {0, 0, 0};
  }
  void Run(double seconds) {
    // Counts 60 frames to a second and drops any fraction: Run(0.2) makes 12 frames and Run(1.0)
    // makes 60.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) engine.Frame();
  }
  static int Count(const std::vector<const GameObject*>& volumes, const std::string& tag) {
    return static_cast<int>(std::count_if(volumes.begin(), volumes.end(), [&](auto* v) { return v->CompareTag(tag); }));
  }
  // This overload matches one particular object, where the one above accepts any volume with the
  // tag.
  static int Count(const std::vector<const GameObject*>& volumes, const GameObject* volume) {
    return static_cast<int>(std::count(volumes.begin(), volumes.end(), volume));
  }

  engine::Engine engine;
  // Declared after the engine because it is constructed from it, and so also destroyed before it.
  engine::PhysicsWorld world{engine};
  scenes::CityObjects objects;
  GameObject* rider = nullptr;
  engine::Rigidbody* body = nullptr;
  TriggerLog* log = nullptr;
};

TEST_F(CityPhysicsTest, ARiderRestsOnTheGroundAndParksInACustomersVolume) {
  // Mission layouts are built inactive, so this one is switched on before the rider is sent to its
  // volume.
  objects.missions[1]->SetActive(true);
  const auto& pickUp = city().missions[1].customers[0].pickUp;
  // Dropped from half a unit up, so the height check shows that the ground caught the rider and
  // not just that it was placed there.
  Put(city().missions[1].start.position + Vector3(0, 0.5f, 0));
  Run(1.0);
  EXPECT_NEAR(rider->transform()->position().y, 0.0f, 0.1f) << "stands on the ground";
  EXPECT_EQ(Count(log->entered, "Customer"), 0);
  EXPECT_EQ(Count(log->entered, objects.playArea), 1) << "inside the play area from the start";
  Put(pickUp.handOver.position + Vector3(0, 0.05f, 0));
  Run(0.2);
  // Exactly one: parking must not enter the volume again in later frames, and the figure carrying
  // the same tag must not report a second entry.
  EXPECT_EQ(Count(log->entered, "Customer"), 1);
  EXPECT_EQ(Count(log->entered, "Building"), 0);
}

TEST_F(CityPhysicsTest, AHurdleIsATriggerAndLeavingTownIsAnExit) {
  objects.drivingTest[1]->SetActive(true);
  const auto& test = city().drivingTests[1];
  Put(test.start.position + Vector3(0, 0.05f, 0));
  Run(0.2);
  EXPECT_EQ(Count(log->entered, "Vehicleee"), 0) << "the start is clear of the hurdles";
  // Sets the rider 0.05 above the hurdle's underside. For a hurdle 1 high with its centre at 0.5,
  // that is 0.5 - (0.5 - 0.05) = 0.05.
  Put(test.hurdles[0].center - Vector3(0, test.hurdles[0].size.y * 0.5f - 0.05f, 0));
  Run(0.2);
  EXPECT_EQ(Count(log->entered, "Vehicleee"), 1);
  EXPECT_EQ(Count(log->exited, objects.playArea), 0);
  // Twenty units beyond the edge is far more than the rider's 2.0 length, so no part of its box
  // still overlaps the play area.
  Put({city().playArea.Max().x + 20, 0.05f, 0});
  Run(0.2);
  EXPECT_EQ(Count(log->exited, objects.playArea), 1) << "out of the play area";
}

}  // namespace
