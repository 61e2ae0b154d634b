// Contacts as objects come, change and go: who still hears, and that nothing
// reaches a side that is being destroyed or is gone.
#include <gtest/gtest.h>

#include <stdexcept>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vector3;

class ContactLifecycleTest : public PhysicsTest {
 protected:
  // A trigger volume and a kinematic box inside it: a pair that lasts.
  void SetUp() override {
    volume = Box("Volume", {0, 0, 0}, {4, 4, 4}, Kind::Static, true);
    rider = Box("Rider", {0, 0, 0}, {1, 1, 1}, Kind::Kinematic);
    volumeHears = Probe(volume);
    riderHears = Probe(rider);
  }

  engine::GameObject* volume = nullptr;
  engine::GameObject* rider = nullptr;
  ContactProbe* volumeHears = nullptr;
  ContactProbe* riderHears = nullptr;
};

TEST_F(ContactLifecycleTest, DisabledComponentsHearToo) {
  volumeHears->SetEnabled(false);
  Steps(2);
  EXPECT_EQ(volumeHears->Count("TriggerEnter"), 1);
  EXPECT_EQ(volumeHears->Count("TriggerStay"), 1);
}

// A handler that throws is logged; the messages after it still arrive.
TEST_F(ContactLifecycleTest, AThrowingHandlerStopsNoOtherMessage) {
  struct Breaking : engine::Component {
    void OnTriggerEnter(engine::Collider&) override { throw std::runtime_error("the gate jammed"); }
  };
  auto* breaking = volume->AddComponent<Breaking>();
  volume->AddComponent<ContactProbe>(&world);  // after the breaking one on the same object
  Steps(2);
  EXPECT_EQ(volumeHears->Count("TriggerEnter"), 1);
  EXPECT_EQ(volume->GetComponents<ContactProbe>().back()->Count("TriggerEnter"), 1);
  EXPECT_EQ(riderHears->Count("TriggerEnter"), 1);
  EXPECT_EQ(riderHears->Count("TriggerStay"), 1) << "the next step ran";
  EXPECT_FALSE(breaking->IsDestroyed());
}

TEST_F(ContactLifecycleTest, DeactivatingAnObjectEndsItsPairsWithExitToBoth) {
  Steps(2);
  rider->SetActive(false);
  Steps(2);
  EXPECT_EQ(volumeHears->Steps("TriggerExit"), std::vector<uint64_t>({3}));
  EXPECT_EQ(riderHears->Steps("TriggerExit"), std::vector<uint64_t>({3}));
  rider->SetActive(true);
  Steps(1);
  EXPECT_EQ(volumeHears->Steps("TriggerEnter"), std::vector<uint64_t>({1, 5}));
}

// Counts into a number that outlives the object it sits on.
class Tally : public engine::Component {
 public:
  explicit Tally(int* exits) : exits_(exits) {}
  void OnTriggerExit(engine::Collider&) override { ++*exits_; }

 private:
  int* exits_;
};

// Whether or not a physics step comes between the Destroy and the end of the
// frame, the partner hears one Exit and the destroyed side nothing.
TEST_F(ContactLifecycleTest, TheSurvivorOfADestroyedPairHearsOneExit) {
  for (int framesBeforeDestroy : {0, 1, 2, 3, 4, 5}) {
    SCOPED_TRACE(framesBeforeDestroy);
    auto* doomed = Box("Doomed", {0.5f, 0, 0}, {1, 1, 1}, Kind::Kinematic);
    int doomedExits = 0;
    doomed->AddComponent<Tally>(&doomedExits);
    Steps(2);
    for (int i = 0; i < framesBeforeDestroy; ++i) engine.Frame();
    const int exitsBefore = volumeHears->Count("TriggerExit");
    engine::Destroy(doomed);
    engine.Frame();
    Steps(2);
    EXPECT_EQ(volumeHears->Count("TriggerExit") - exitsBefore, 1);
    EXPECT_EQ(doomedExits, 0);
  }
  EXPECT_EQ(world.stats().touchingPairs, 1);  // the rider, still inside
  EXPECT_EQ(riderHears->Count("TriggerExit"), 0);
}

// The game's own pattern: a handler destroys the volume it stays in.
class DestroyVolumeOnStay : public engine::Component {
 public:
  void OnTriggerStay(engine::Collider& volume) override { engine::Destroy(volume.gameObject()); }
};

TEST_F(ContactLifecycleTest, AVolumeDestroyedFromAStayHandlerEndsWithOneExit) {
  rider->AddComponent<DestroyVolumeOnStay>();
  Steps(5);
  EXPECT_EQ(riderHears->Steps("TriggerEnter"), std::vector<uint64_t>({1}));
  EXPECT_EQ(riderHears->Steps("TriggerStay"), std::vector<uint64_t>({2}));
  EXPECT_EQ(riderHears->Count("TriggerExit"), 1);
  EXPECT_EQ(riderHears->heard.size(), 3u);
  EXPECT_EQ(world.stats().triggers, 0);
}

TEST_F(ContactLifecycleTest, TurningKinematicOrTriggerInsideAVolumeKeepsTheStay) {
  Steps(2);
  Body(rider)->isKinematic = false;  // a parked bike set going again
  Body(rider)->useGravity = false;
  Steps(2);
  rider->GetComponent<engine::BoxCollider>()->isTrigger = true;  // dropped through the world
  Steps(2);
  EXPECT_EQ(volumeHears->Count("TriggerEnter"), 1);
  EXPECT_EQ(volumeHears->Count("TriggerExit"), 0);
  EXPECT_EQ(volumeHears->Steps("TriggerStay"), std::vector<uint64_t>({2, 3, 4, 5, 6}));
}

TEST_F(ContactLifecycleTest, ACollidersChildOfABodyReportsToTheBodysObjectToo) {
  auto* child = engine::GameObject::Create("Sensor", rider);
  AddBox(child, {0.5f, 0.5f, 0.5f}, true);
  ContactProbe* childHears = Probe(child);
  Steps(1);
  // The sensor is the rider's trigger: the volume hears about the sensor, and
  // the rider hears the sensor's overlap besides its own.
  EXPECT_EQ(childHears->Count("TriggerEnter"), 1);
  EXPECT_EQ(riderHears->Count("TriggerEnter"), 2);
  EXPECT_EQ(volumeHears->Count("TriggerEnter"), 2);
}

TEST_F(ContactLifecycleTest, AColliderAddedLaterOrAWorldMadeLaterJoinsAtTheNextStep) {
  auto* late = Box("Late", {1, 0, 0}, {1, 1, 1}, Kind::Kinematic);
  ContactProbe* lateHears = Probe(late);
  Steps(1);
  EXPECT_EQ(lateHears->Count("TriggerEnter"), 1);

  engine::Engine other;
  auto* floor = engine::GameObject::Create("Floor");
  floor->AddComponent<engine::BoxCollider>()->size = {10, 1, 10};
  auto* ball = engine::GameObject::Create("Ball");
  ball->transform()->SetPosition({0, 1.0f, 0});
  ball->AddComponent<engine::Rigidbody>();
  ball->AddComponent<engine::SphereCollider>();
  engine::PhysicsWorld late_world(other);
  auto* ballHears = ball->AddComponent<ContactProbe>(&late_world);
  for (int i = 0; i < 6; ++i) other.Frame();
  EXPECT_EQ(ballHears->Count("CollisionEnter"), 1);
  EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.02f);  // resting on the floor
}

// Notes the first collision it hears, as the receiver sees it.
class FirstCollision : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override {
    if (!heard) seen = collision;
    heard = true;
  }
  engine::Collision seen;
  bool heard = false;
};

TEST_F(ContactLifecycleTest, ACollisionNamesTheOtherBodysObjectWithNormalAndVelocity) {
  auto* floor = Box("Floor", {0, -10, 0}, {20, 1, 20}, Kind::Static);
  auto* crate = Object("Crate", {0, -7.0f, 0}, Kind::Dynamic);
  AddBox(engine::GameObject::Create("CrateShell", crate), {1, 1, 1});
  auto* floorSees = floor->AddComponent<FirstCollision>();
  auto* crateSees = crate->AddComponent<FirstCollision>();
  Steps(60);
  ASSERT_TRUE(floorSees->heard && crateSees->heard);
  EXPECT_EQ(floorSees->seen.gameObject, crate);  // the body's object, not the shell's
  EXPECT_EQ(floorSees->seen.rigidbody, Body(crate));
  EXPECT_EQ(crateSees->seen.gameObject, floor);
  EXPECT_EQ(crateSees->seen.rigidbody, nullptr);
  EXPECT_NEAR(crateSees->seen.normal.y, 1.0f, 1e-3f);  // from the floor towards the crate
  EXPECT_NEAR(floorSees->seen.normal.y, -1.0f, 1e-3f);
  EXPECT_LT(crateSees->seen.relativeVelocity.y, -5.0f);  // it came down at some 6 m/s
  EXPECT_EQ(floorSees->seen.relativeVelocity, -crateSees->seen.relativeVelocity);
}

TEST_F(ContactLifecycleTest, ABodyDrivenThroughAVolumeEntersStaysAndLeavesOnce) {
  auto* car = Box("Car", {-6, 0, 0}, {1, 1, 1}, Kind::Kinematic);
  ContactProbe* carHears = Probe(car);
  for (int step = 1; step <= 60; ++step) {
    Body(car)->MovePosition({-6.0f + 0.2f * static_cast<float>(step), 0, 0});
    Steps(1);
  }
  // Inside while |x| < 2.5: the car's centre from -2.4 (step 18) to 2.4 (step 42).
  EXPECT_EQ(carHears->Steps("TriggerEnter"), std::vector<uint64_t>({18}));
  EXPECT_EQ(carHears->Count("TriggerStay"), 24);
  EXPECT_EQ(carHears->Steps("TriggerStay").front(), 19u);
  EXPECT_EQ(carHears->Steps("TriggerExit"), std::vector<uint64_t>({43}));
}

}  // namespace
}  // namespace physics_test
