// The bike and the traffic in a real physics world: flat roads, a body with
// a collider that clears it, the controller riding on its wheels.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/kits/BikeModel.h"
#include "platform/kits/KitFixture.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/kits/PathMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

using kittest::AngleGap;
using kittest::Distance;

// The tests share one scene: a strip of road, the bike standing on it, and a stepper that moves
// the world on and returns the speed to check.
class MotorbikePhysicsTest : public kittest::KitFixture {
 protected:
  MotorbikePhysicsTest() {
    // Road tiles 50 units square, as the city lays its streets.
    for (int x = -2; x < 2; ++x)
      for (int z = -1; z < 12; ++z) {
        // Centres at x -75, -25, 25 and 75 and at z -50 to 550 make a road from x -100 to 100 and
        // z -75 to 575. A box 1 thick centred at y -0.5 puts the surface at y 0.
        GameObject* road = At("Road", {50.0f * static_cast<float>(x) + 25, -0.5f, 50.0f * static_cast<float>(z)});
        road->AddComponent<BoxCollider>()->size = {50, 1, 50};
      }
    bike = At("Bike", {0, 0.6f, 0});
    auto* shape = bike->AddComponent<BoxCollider>();
    shape->size = {0.6f, 1.0f, 2.0f};
    shape->center = {0, 0.3f, 0};  // its bottom 0.4 above the road at the ride height
    body = bike->AddComponent<Rigidbody>();
    body->mass = 150;
    body->drag = 0.05f;
    rider = bike->AddComponent<MotorbikeController>();
  }

  // Rounds to whole frames at 60 a second, so 0.5 runs 30 frames and a computed time lands on the
  // nearest frame instead of being cut short. The speed is read after the last of them.
  float Seconds(float seconds) {
    Frames(static_cast<int>(std::lround(seconds * 60)));
    return rider->ForwardSpeed();
  }

  PhysicsWorld world{engine};
  GameObject* bike;
  Rigidbody* body;
  MotorbikeController* rider;
};

TEST_F(MotorbikePhysicsTest, EachBikeAcceleratesToItsTopSpeedAndHoldsIt) {
  for (int number = 1; number <= BikeModel::kCount; ++number) {
    const BikeModel& model = BikeModel::Number(number);
    rider->SetBikeModel(number);
    Seconds(0.5f);  // settle on the wheels
    EXPECT_TRUE(rider->grounded()) << model.name;
    rider->Accelerate(true);
    // From rest, one second at a steady acceleration gives a speed equal to it in number; the 5%
    // leaves room for drag.
    EXPECT_NEAR(Seconds(1), model.acceleration, 0.05f * model.acceleration) << model.name;
    // Top speed over acceleration is the time to get there from rest. The second already driven
    // and the one added here give two to spare.
    EXPECT_NEAR(Seconds(model.topSpeed / model.acceleration + 1), model.topSpeed, 0.01f * model.topSpeed) << model.name;
    EXPECT_NEAR(Seconds(2), model.topSpeed, 0.01f * model.topSpeed) << model.name << " holds it";
    EXPECT_NEAR(bike->transform()->position().y, rider->rideHeight, 0.02f) << model.name;
    rider->Accelerate(false);
    // The models share one bike, so the next must begin from rest at the start of the road.
    body->velocity = Vector3(0, 0, 0);
    bike->transform()->SetPosition({0, 0.6f, 0});
  }
}

TEST_F(MotorbikePhysicsTest, BrakingStopsTheBikeThenRollsItBack) {
  rider->SetBikeModel(3);
  rider->Accelerate(true);
  Seconds(10);
  const float top = rider->ForwardSpeed();
  rider->Accelerate(false);
  rider->Brake(true);
  // Half a second of braking takes off half the brake's deceleration (and a little drag).
  const float braked = Seconds(0.5f);
  EXPECT_NEAR(top - braked, 0.5f * rider->brakeDeceleration, 0.8f);
  // The speed left divided by the deceleration is the time to standstill; the extra 0.1 s reaches
  // just into the reverse roll.
  const float justAfter = Seconds(braked / rider->brakeDeceleration + 0.1f);
  EXPECT_LT(justAfter, 0.0f);  // stopped, and already rolling back slowly
  EXPECT_GT(justAfter, -1.0f);
  EXPECT_NEAR(Seconds(5), -rider->reverseSpeed, 0.1f);
  rider->Brake(false);
  EXPECT_NEAR(Seconds(5), 0, 0.05f);  // and coasts to a stop
}

TEST_F(MotorbikePhysicsTest, SteeringTurnsAtTheBikesHandlingAndKeepsItUpright) {
  rider->SetBikeModel(2);
  rider->Accelerate(true);
  Seconds(4);
  const float yawBefore = bike->transform()->eulerAngles().y;
  rider->Steer(1);
  Seconds(1);
  const Vector3 euler = bike->transform()->eulerAngles();
  EXPECT_NEAR(AngleGap(euler.y, yawBefore), rider->handling, 3.0f);
  EXPECT_LT(AngleGap(euler.x, 0), 0.5f);
  EXPECT_LT(AngleGap(euler.z, 0), 0.5f);
  // The bike goes where it points: no sideways skid.
  const Vector3 heading = bike->transform()->forward();
  // A dot product of unit vectors above 0.99 means less than about 8 degrees between travel and
  // heading. Height is dropped so that bobbing on the wheels does not count.
  EXPECT_GT(glm::dot(glm::normalize(Vector3(body->velocity.x, 0, body->velocity.z)), heading), 0.99f);
}

TEST_F(MotorbikePhysicsTest, AParkedBikeStaysUntilTheControlsAreBack) {
  GameObject* controls = GameObject::Create("ControlBtns");
  rider->controls = controls;
  Seconds(0.5f);
  const struct {
    const char* name;
    bool kinematic;
  } cases[] = {{"drop-off", true}, {"pick-up", false}};
  for (const auto& c : cases) {
    // The two ways to park: frozen as a kinematic body, or left to the physics with the parked
    // drag. With the controls switched off, neither may answer the throttle.
    body->isKinematic = c.kinematic;
    body->drag = c.kinematic ? rider->normalDrag : rider->parkedDrag;
    controls->SetActive(false);
    const Vector3 parkedAt = bike->transform()->position();
    rider->Accelerate(true);
    Seconds(2);
    EXPECT_LT(Distance(bike->transform()->position(), parkedAt), 0.01f) << c.name;
    controls->SetActive(true);
    rider->Accelerate(true);
    Seconds(1);
    EXPECT_GT(Distance(bike->transform()->position(), parkedAt), 1.0f) << c.name << " drives on";
    rider->Accelerate(false);
    Seconds(0.5f);
  }
}

TEST_F(MotorbikePhysicsTest, OffTheRoadTheBikeOnlyFalls) {
  bike->transform()->SetPosition({500, 5, 0});  // beyond the road tiles
  rider->Accelerate(true);
  Seconds(0.5f);
  EXPECT_FALSE(rider->grounded());
  EXPECT_NEAR(rider->ForwardSpeed(), 0, 1e-3f);  // no grip in the air
  EXPECT_LT(body->velocity.y, -4.0f);
}

TEST_F(MotorbikePhysicsTest, AKinematicCarFollowsItsPath) {
  GameObject* car = At("Car", {0, 0.5f, 10});
  // The box is wide enough to overlap the bike and touch the road, yet contacts do not push a
  // kinematic body, so the path alone decides where the car is.
  car->AddComponent<BoxCollider>()->size = {400, 1, 400};
  car->AddComponent<Rigidbody>()->isKinematic = true;
  auto* mover = car->AddComponent<PathMover>();
  mover->speed = 5;
  mover->turnSpeed = 0;
  mover->waypoints.push_back(At("A", {20, 0.5f, 10})->transform());
  mover->waypoints.push_back(At("B", {20, 0.5f, 30})->transform());
  Seconds(2);
  EXPECT_LT(Distance(car->transform()->position(), {10, 0.5f, 10}), 0.15f);
  mover->SetEnabled(false);  // a car stopped by the player
  Seconds(1);
  EXPECT_LT(Distance(car->transform()->position(), {10, 0.5f, 10}), 0.15f);
  mover->SetEnabled(true);
  // Of the 20 units driven in these 4 s, 10 finish the leg to A and 10 go towards B. The second
  // spent disabled adds nothing.
  Seconds(4);
  EXPECT_LT(Distance(car->transform()->position(), {20, 0.5f, 20}), 0.15f);
}

}  // namespace
}  // namespace engine
