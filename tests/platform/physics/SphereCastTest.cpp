// Sphere casts: how far a sphere's centre gets before it touches a box, a
// ball or a capsule; what a ray would slip past; the colliders left out
// (triggers, a rider's own bike and what hangs under it); a start already
// touching a wall.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"

namespace physics_test {
namespace {

using engine::RaycastHit;
using engine::Vector3;
using engine::Physics::SphereCast;

class SphereCastTest : public PhysicsTest {};

TEST_F(SphereCastTest, StopsTheCentreARadiusShortOfEachKindOfShape) {
  Box("Wall", {0, 0, 10}, {2, 2, 2}, Kind::Static);  // face at z 9
  auto* ball = Object("Ball", {10, 0, 10}, Kind::Static);
  ball->AddComponent<engine::SphereCollider>()->radius = 1;  // reaches z 9
  auto* post = Object("Post", {-10, 0, 10}, Kind::Static);
  post->AddComponent<engine::CapsuleCollider>()->radius = 0.5f;  // upright, reaches z 9.5
  Steps(1);
  struct Case {
    float x;
    float distance;
  };
  for (const Case& c : {Case{0, 8.5f}, Case{10, 8.5f}, Case{-10, 9.0f}}) {
    RaycastHit hit;
    ASSERT_TRUE(SphereCast({c.x, 0, 0}, 0.5f, {0, 0, 1}, hit)) << c.x;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.x;
    EXPECT_NEAR(hit.point.z, c.distance, 1e-3f) << c.x;
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f) << c.x;
  }
}

TEST_F(SphereCastTest, CatchesTheEdgeARayWouldSlipPast) {
  Box("Wall", {0, 0, 10}, {2, 2, 2}, Kind::Static);  // x from -1 to 1
  Steps(1);
  RaycastHit hit;
  EXPECT_FALSE(engine::Physics::Raycast({1.3f, 0, 0}, {0, 0, 1}, hit));
  ASSERT_TRUE(SphereCast({1.3f, 0, 0}, 0.5f, {0, 0, 1}, hit));
  // The sphere truly touches the edge at 8.6; the grown box says a little sooner, never later.
  EXPECT_LE(hit.distance, 8.6f + 1e-3f);
  EXPECT_GE(hit.distance, 8.5f - 1e-3f);
  EXPECT_FALSE(SphereCast({1.6f, 0, 0}, 0.5f, {0, 0, 1}, hit)) << "wide of the wall";
  EXPECT_FALSE(SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 8.0f)) << "too short";
}

TEST_F(SphereCastTest, LeavesOutTriggersAndEverythingUnderTheIgnoredObject) {
  Box("Far", {0, 0, 20}, {2, 2, 2}, Kind::Static);
  Box("Gate", {0, 0, 5}, {2, 2, 0.2f}, Kind::Static, true);
  auto* bike = Box("Bike", {0, 0, 2}, {1, 1, 1}, Kind::Kinematic);
  auto* rider = Object("Rider", {0, 0, 3}, Kind::Kinematic, bike);
  AddBox(rider, {1, 1, 1});
  Steps(1);
  RaycastHit hit;
  ASSERT_TRUE(SphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject(), bike);
  ASSERT_TRUE(SphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, hit, engine::Physics::kInfinity, engine::Physics::kAllLayers,
                         bike->transform()));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Far");
  EXPECT_NEAR(hit.distance, 18.75f, 1e-3f);
}

TEST_F(SphereCastTest, AStartTouchingAWallStopsOnlyWhenMovingIntoIt) {
  Box("Wall", {0, 0, 10}, {20, 20, 2}, Kind::Static);  // face at z 9
  Steps(1);
  RaycastHit hit;
  const Vector3 touching(0, 0, 8.8f);  // radius 0.5 reaches 9.3
  ASSERT_TRUE(SphereCast(touching, 0.5f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_FALSE(SphereCast(touching, 0.5f, {0, 0, -1}, hit)) << "backing away";
  EXPECT_FALSE(SphereCast(touching, 0.5f, {1, 0, 0}, hit, 5)) << "sliding along";
}

TEST_F(SphereCastTest, FindsNothingWithoutAWorldOrADirection) {
  Box("Wall", {0, 0, 10}, {2, 2, 2}, Kind::Static);
  Steps(1);
  RaycastHit hit;
  EXPECT_FALSE(SphereCast({0, 0, 0}, 0.5f, {0, 0, 0}, hit));
  EXPECT_FALSE(SphereCast({0, 0, 0}, -1.0f, {0, 0, 1}, hit));
}

}  // namespace
}  // namespace physics_test
