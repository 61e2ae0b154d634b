// The physics components as scenes and scenarios reach them by name.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/engine/Reflection.h"
#include "platform/physics/BindPhysics.h"
#include "platform/physics/Joint.h"

namespace physics_test {
namespace {

using engine::Value;

// Drives a body, a box collider and a joint through member and operation names, then checks the
// typed components behind the handles. The two bind calls come first because the names are looked
// up in what they register. Drag, the kinematic flag and the swing limit are read back straight
// away, while the push made by name shows in the velocity only after a physics step.
TEST_F(PhysicsTest, BodiesAndCollidersAreBoundByName) {
  engine::BindEngineTypes();
  engine::BindPhysicsTypes();
  auto* bike = Box("Bike", {0, 10, 0}, {1, 1, 2}, Kind::Dynamic);
  const Value body(static_cast<engine::Component*>(Body(bike)));
  const Value box(static_cast<engine::Component*>(bike->GetComponent<engine::BoxCollider>()));

  ASSERT_TRUE(engine::SetMember(body, "drag", Value(1000.0)).ok());
  EXPECT_EQ(Body(bike)->drag, 1000.0f);
  ASSERT_TRUE(engine::SetMember(body, "isKinematic", Value(true)).ok());
  EXPECT_TRUE(Body(bike)->isKinematic);
  ASSERT_TRUE(engine::SetMember(box, "isTrigger", Value(true)).ok());
  EXPECT_EQ(engine::GetMember(box, "size").value().Describe(), Value(engine::Vector3(1, 1, 2)).Describe());
  EXPECT_TRUE(engine::IsInstanceOf(bike->GetComponent<engine::BoxCollider>(), "Collider"));

  // A kinematic body would ignore the push and a drag of 1000 would wipe out its speed, so both
  // are undone first.
  ASSERT_TRUE(engine::SetMember(body, "isKinematic", Value(false)).ok());
  ASSERT_TRUE(engine::SetMember(body, "drag", Value(0.0)).ok());
  Body(bike)->useGravity = false;
  // The force mode is passed by name. VelocityChange disregards mass, so a push of 3 gives 3 m/s.
  auto pushed = engine::InvokeOperation(body, "AddForce", {Value(engine::Vector3(0, 0, 3)), Value("VelocityChange")});
  ASSERT_TRUE(pushed.ok()) << pushed.error();
  Steps(1);
  EXPECT_NEAR(Body(bike)->velocity.z, 3.0f, 1e-5f);

  auto* joint = bike->AddComponent<engine::Joint>();
  const Value bound(static_cast<engine::Component*>(joint));
  ASSERT_TRUE(engine::SetMember(bound, "swingLimit", Value(45.0)).ok());
  EXPECT_EQ(joint->swingLimit, 45.0f);
  EXPECT_TRUE(engine::IsInstanceOf(joint, "Joint"));
}

}  // namespace
}  // namespace physics_test
