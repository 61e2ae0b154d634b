// How bodies move: forces in each mode, gravity, drag with the game's
// formula, constraints, kinematic bodies moved only by code, and code that
// moves or sets the velocity of a dynamic body.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::RigidbodyConstraints;
using engine::Vector3;

// Checks how physics steps turn forces, gravity, drag, constraints and moves made by code into
// velocity and position. The tests set up bodies, run whole steps and compare with figures derived
// from the 0.02 s step, so 50 steps make one second. A push or move requested between steps takes
// effect in the next one. Within a step gravity changes the speed first, drag then scales it, and
// the body moves by the result; the expected sums depend on that order.
constexpr float kStep = 0.02f;

class BodyMotionTest : public PhysicsTest {
 protected:
  engine::Rigidbody* FreeBall(const Vector3& position = {0, 0, 0}) {
    auto* ball = Object("Ball", position, Kind::Dynamic);
    ball->AddComponent<engine::SphereCollider>();
    return Body(ball);
  }
};

struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // after one step of a push of 10 on a body of 2 kg
};

TEST_F(BodyMotionTest, EachForceModeChangesVelocityAsItSays) {
  // For 10 on 2 kg over 0.02 s: Force gives 10 / 2 * 0.02 = 0.1 m/s, Acceleration 0.2, Impulse 5
  // and VelocityChange 10. Only Force and Impulse divide by mass, and only Force and Acceleration
  // scale with the step.
  const ForceCase cases[] = {
      {ForceMode::Force, 10.0f / 2.0f * kStep},
      {ForceMode::Acceleration, 10.0f * kStep},
      {ForceMode::Impulse, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 10.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Balls from earlier cases are still in the world, so the mode's number sets them 100 m apart
    // in height to keep them from touching.
    engine::Rigidbody* body = FreeBall({0, 100.0f * static_cast<float>(c.mode), 0});
    body->mass = 2;
    body->useGravity = false;
    body->angularDrag = 0;
    Steps(1);
    body->AddForce({10, 0, 0}, c.mode);
    // Only the sign of the spin is checked below, because its size in some modes also depends on
    // the ball's inertia.
    body->AddTorque({0, 10, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(body->velocity.x, c.expectedSpeed, 1e-5f);
    EXPECT_GT(body->angularVelocity.y, 0.0f);
    Steps(1);  // applied once, not again
    EXPECT_NEAR(body->velocity.x, c.expectedSpeed, 1e-5f);
  }
}

TEST_F(BodyMotionTest, AFallLastingOneSecondCoversHalfGTSquared) {
  engine::Rigidbody* body = FreeBall({0, 100, 0});
  body->drag = 0;
  Steps(50);
  // Each step adds g*dt to the speed, then moves by the speed: 51/50 of the
  // continuous fall's 4.905 m.
  const float fallen = 100.0f - body->position().y;
  // The sum 1 + 2 + ... + 50 is 50 * 51 / 2 = 1275, so the fall is 9.81 * 0.0004 * 1275, about
  // 5.003 m.
  EXPECT_NEAR(fallen, 9.81f * kStep * kStep * 50 * 51 / 2, 1e-3f);
  EXPECT_NEAR(fallen, 0.5f * 9.81f, 0.03f * 4.905f);
  EXPECT_NEAR(body->velocity.y, -9.81f, 1e-3f);
}

TEST_F(BodyMotionTest, DragFiftyStopsABodyInOneStepEvenUnderGravity) {
  engine::Rigidbody* body = FreeBall({0, 10, 0});
  Steps(1);
  body->velocity = {20, 5, 0};
  // Drag scales velocity by 1 - drag * step, here 1 - 50 * 0.02 = 0. It must act after gravity, or
  // the body would be left with about -0.2 m/s and sink.
  body->drag = 50;
  const Vector3 before = body->position();
  Steps(1);
  EXPECT_EQ(body->velocity, Vector3(0, 0, 0));
  EXPECT_EQ(body->position(), before);
}

TEST_F(BodyMotionTest, SmallDragDecaysVelocityByItsFactorEachStep) {
  engine::Rigidbody* body = FreeBall();
  body->useGravity = false;
  body->drag = 0.05f;
  body->angularDrag = 0.05f;
  body->velocity = {10, 0, 0};
  body->angularVelocity = {0, 2, 0};
  const int steps = 100;
  Steps(steps);
  // The factor is 0.999 a step, so after 100 steps about 90.5% is left: 9.05 m/s of the 10, and
  // 1.81 of the spin of 2.
  const double factor = 1.0 - 0.05 * 0.02;
  EXPECT_NEAR(body->velocity.x, 10.0 * std::pow(factor, steps), 1e-4);
  EXPECT_NEAR(body->angularVelocity.y, 2.0 * std::pow(factor, steps), 1e-5);
  double travelled = 0;
  // The sum starts at k = 1 because the body moves by the speed already damped in that step. The
  // first step covers 0.1998 m, not 0.2.
  for (int k = 1; k <= steps; ++k) travelled += 10.0 * std::pow(factor, k) * 0.02;
  EXPECT_NEAR(body->position().x, travelled, 1e-3);
}

TEST_F(BodyMotionTest, FrozenTiltKeepsABodyUprightWhileItStillTurns) {
  Box("Ground", {0, -0.5f, 0}, {50, 1, 50}, Kind::Static);
  auto* bike = Box("Bike", {0, 0.6f, 0}, {0.4f, 1, 2}, Kind::Dynamic);
  engine::Rigidbody* body = Body(bike);
  body->constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
  // A ball hitting its flank off-centre would topple a free body.
  auto* ball = Object("Ball", {-3, 1.0f, 0.8f}, Kind::Dynamic);
  ball->AddComponent<engine::SphereCollider>()->radius = 0.3f;
  Body(ball)->mass = 5;
  Body(ball)->useGravity = false;
  Body(ball)->velocity = {15, 0, 0};
  Steps(5);
  // The large X and Z parts must be swallowed by the frozen axes; only the 3 about Y may turn the
  // bike.
  body->AddTorque({40, 3, 40}, ForceMode::VelocityChange);
  Steps(100);
  const Vector3 up = bike->transform()->up();
  EXPECT_NEAR(up.y, 1.0f, 1e-4f);
  EXPECT_GT(std::abs(bike->transform()->eulerAngles().y - 0.0f), 1.0f);  // it did turn
}

TEST_F(BodyMotionTest, FrozenPositionHoldsAgainstGravity) {
  engine::Rigidbody* body = FreeBall({0, 5, 0});
  body->constraints = RigidbodyConstraints::FreezePositionY;
  body->velocity = {1, 0, 0};
  Steps(25);
  // Compared exactly, since a frozen axis may not drift at all. The free X axis still covers 1 m/s
  // * 0.5 s = 0.5 m.
  EXPECT_EQ(body->position().y, 5.0f);
  EXPECT_NEAR(body->position().x, 0.5f, 1e-4f);
}

TEST_F(BodyMotionTest, AKinematicBodyMovesOnlyByCode) {
  auto* platform = Box("Platform", {0, 5, 0}, {2, 1, 2}, Kind::Kinematic);
  engine::Rigidbody* body = Body(platform);
  body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
  body->velocity = {3, 0, 0};
  Steps(20);
  EXPECT_EQ(platform->transform()->position(), Vector3(0, 5, 0));  // no gravity, no force, no velocity
  // A kinematic body takes the requested place in the next step, and its velocity then reports the
  // move: 1 m in 0.02 s is 50 m/s. A step without a request brings it back to zero.
  body->MovePosition({1, 5, 0});
  Steps(1);
  EXPECT_EQ(platform->transform()->position(), Vector3(1, 5, 0));
  EXPECT_NEAR(body->velocity.x, 1.0f / kStep, 1e-2f);  // what the move amounted to
  Steps(1);
  EXPECT_NEAR(body->velocity.x, 0.0f, 1e-4f);
}

// Drives a kinematic body along x at a fixed speed, as a path mover does.
class Pusher : public engine::Component {
 public:
  // Asks for a new place before each step, measured from where the body is now. At 4 m/s that is
  // 0.08 m a step, or 8 m in 100 steps.
  void FixedUpdate() override {
    auto* body = gameObject()->GetComponent<engine::Rigidbody>();
    body->MovePosition(body->position() + Vector3(speed * engine::Time::fixedDeltaTime(), 0, 0));
  }
  float speed = 4.0f;
};

TEST_F(BodyMotionTest, AKinematicBodyPushesADynamicOneOutOfItsWay) {
  Box("Ground", {0, -0.5f, 0}, {60, 1, 60}, Kind::Static);
  auto* plough = Box("Plough", {-3, 1, 0}, {1, 2, 3}, Kind::Kinematic);
  plough->AddComponent<Pusher>();
  auto* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, Kind::Dynamic);
  Steps(100);  // 2 s at 4 m/s: the plough ends at x = 5
  EXPECT_NEAR(plough->transform()->position().x, 5.0f, 1e-3f);
  EXPECT_EQ(plough->transform()->position().y, 1.0f);
  // The plough's face ends at 5.5, so a crate pushed cleanly would be centred near 6. The lower
  // bound leaves room for some overlap.
  EXPECT_GT(crate->transform()->position().x, 5.4f);  // ahead of the plough's face
}

TEST_F(BodyMotionTest, CodeMayPlaceADynamicBodyOrSetItsVelocity) {
  engine::Rigidbody* body = FreeBall({0, 50, 0});
  body->useGravity = false;
  Steps(3);
  // A place set through the transform must be picked up by the next step, which then adds the new
  // velocity: z becomes 30 + 2 * 0.02 = 30.04.
  body->transform()->SetPosition({10, 20, 30});
  body->velocity = {0, 0, 2};
  Steps(1);
  EXPECT_NEAR(body->position().x, 10.0f, 1e-5f);
  EXPECT_NEAR(body->position().z, 30.0f + 2 * kStep, 1e-5f);
  body->MovePosition({-5, 0, 0});
  Steps(1);
  EXPECT_NEAR(body->position().x, -5.0f, 1e-5f);
}

TEST_F(BodyMotionTest, ABodyAddedOrRemovedLaterChangesWhatItsCollidersAre) {
  Box("Ground", {0, -0.5f, 0}, {60, 1, 60}, Kind::Static);
  auto* crate = Box("Crate", {0, 3, 0}, {1, 1, 1}, Kind::Static);
  Steps(10);
  EXPECT_EQ(crate->transform()->position().y, 3.0f);
  crate->AddComponent<engine::Rigidbody>();
  // The 2.5 m drop takes about 0.71 s, or 36 steps, which leaves the rest of the 60 for settling.
  Steps(60);
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);  // fell and landed
  EXPECT_EQ(world.stats().bodies, 1);
  // Only the body component goes. The crate's collider stays and counts as static again, making
  // two with the ground.
  engine::Destroy(Body(crate));
  Steps(2);
  EXPECT_EQ(world.stats().bodies, 0);
  EXPECT_EQ(world.stats().staticColliders, 2);
}

// A body below another body moves in the world on its own, whichever of the
// two joined the world first.
TEST_F(BodyMotionTest, ABodyBelowAMovingBodyKeepsItsOwnCourse) {
  auto* cart = Object("Cart", {0, 5, 0}, Kind::Static);
  auto* parcel = Object("Parcel", {0, 7, 0}, Kind::Dynamic, cart);
  parcel->AddComponent<engine::SphereCollider>();
  Body(parcel)->useGravity = false;
  Steps(1);  // the parcel's body joins before the cart's
  cart->AddComponent<engine::SphereCollider>();
  auto* cartBody = cart->AddComponent<engine::Rigidbody>();
  cartBody->useGravity = false;
  cartBody->velocity = {1, 0, 0};
  Steps(50);
  EXPECT_NEAR(cart->transform()->position().x, 1.0f, 1e-3f);
  // The cart has moved 1 m, yet its child must keep its own place in the world instead of being
  // carried along.
  EXPECT_NEAR(parcel->transform()->position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(parcel->transform()->position().y, 7.0f, 1e-4f);
}

TEST_F(BodyMotionTest, ABrokenVelocityStopsTheBodyInsteadOfSpreading) {
  engine::Rigidbody* body = FreeBall();
  body->useGravity = false;
  // One broken component is enough to reset the whole velocity to zero, and it must happen before
  // the position is moved by it.
  body->velocity = {std::nanf(""), 0, 0};
  Steps(2);
  EXPECT_EQ(body->velocity, Vector3(0, 0, 0));
  EXPECT_EQ(body->position(), Vector3(0, 0, 0));
}

TEST_F(BodyMotionTest, RunsRepeatExactly) {
  // Builds its own engine and world on each call, so the second run starts from nothing the first
  // one left behind.
  auto run = [] {
    engine::Engine engine;
    engine::PhysicsWorld world(engine);
    auto* ground = engine::GameObject::Create("Ground");
    ground->AddComponent<engine::BoxCollider>()->size = {40, 1, 40};
    std::vector<engine::GameObject*> crates;
    for (int i = 0; i < 20; ++i) {
      auto* crate = engine::GameObject::Create("Crate");
      // Sideways offsets of 0, 0.3 and 0.6 m repeat up the pile, giving uneven contacts where a
      // change in solving order would show.
      crate->transform()->SetPosition({0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0});
      crate->AddComponent<engine::Rigidbody>();
      crate->AddComponent<engine::BoxCollider>();
      crates.push_back(crate);
    }
    for (int frame = 0; frame < 240; ++frame) engine.Frame();
    std::vector<Vector3> poses;
    for (auto* crate : crates) poses.push_back(crate->transform()->position());
    return poses;
  };
  // No tolerance here: the final positions must be equal, not merely close.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace physics_test
