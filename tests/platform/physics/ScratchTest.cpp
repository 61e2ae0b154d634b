/*
 * Calls a body's AddForce by name through the reflection layer, with the force mode given as text,
 * and checks the body's velocity one step after each push.
 */
#include <gtest/gtest.h>
#include "PhysicsFixture.h"
#include "platform/engine/Reflection.h"
#include "platform/physics/BindPhysics.h"
namespace physics_test {
using engine::Value;
TEST_F(PhysicsTest, Scratch) {
  engine::BindEngineTypes();
  engine::BindPhysicsTypes();
  auto* bike = Box("Bike", {0, 10, 0}, {1, 1, 2}, Kind::Dynamic);
  const Value body(static_cast<engine::Component*>(Body(bike)));
  Body(bike)->useGravity = false;
  auto pushed = engine::InvokeOperation(body, "AddForce", {Value(engine::Vector3(0, 0, 3)), Value("VelocityChange")});
  ASSERT_TRUE(pushed.ok()) << pushed.error();
  Steps(1);
  EXPECT_NEAR(Body(bike)->velocity.z, 3.0f, 1e-5f);
  pushed = engine::InvokeOperation(body, "AddForce", {Value(engine::Vector3(0, 0, 3)), Value("Impulse")});
  Steps(1);
  // The second push adds to the speed left by the first: 3 + 3 = 6.
  EXPECT_NEAR(Body(bike)->velocity.z, 6.0f, 1e-5f);
}
}
