/*
 * Checks the transform conventions with worked poses: Euler angles in degrees, +z as forward, +y
 * as up, and a child's world pose built from its parent's scale, rotation and position. The tests
 * that create objects first put an Engine on the stack; the round trip converts plain values and
 * needs none.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/VectorExpect.h"

using namespace engine;

namespace {

using testing_support::ExpectNear;

TEST(TransformTest, EulerAnglesRoundTrip) {
  // The pitches stay clear of 90 degrees, where yaw and roll can no longer be told apart and the
  // same triple could not be expected back.
  const Vector3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 45, 60}, {350, 10, 0}, {0, 270, 0}, {10, 200, 300}};
  for (const auto& degrees : cases) {
    SCOPED_TRACE(testing::Message() << degrees.x << "," << degrees.y << "," << degrees.z);
    ExpectNear(EulerFromQuaternion(QuaternionFromEuler(degrees)), degrees, 2e-3f);
  }
}

TEST(TransformTest, YawTurnsForwardAboutUp) {
  Engine engine;
  auto* object = GameObject::Create("bike");
  object->transform()->SetEulerAngles({0, 90, 0});
  ExpectNear(object->transform()->forward(), {1, 0, 0});
  ExpectNear(object->transform()->up(), {0, 1, 0});
  object->transform()->SetEulerAngles({-90, 0, 0});
  SCOPED_TRACE("negative pitch looks up");
  ExpectNear(object->transform()->forward(), {0, 1, 0});
}

TEST(TransformTest, ChildrenFollowTheirParent) {
  Engine engine;
  auto* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetEulerAngles({0, 90, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  auto* child = GameObject::Create("child", parent);
  child->transform()->SetLocalPosition({0, 0, 1});
  // Local (0, 0, 1) scales to (0, 0, 2), the yaw turns that to (2, 0, 0), and the parent's
  // position makes it (12, 0, 0).
  ExpectNear(child->transform()->position(), {12, 0, 0});
  EXPECT_NEAR(child->transform()->eulerAngles().y, 90.0f, 1e-3f);

  child->transform()->SetPosition({10, 5, 0});
  // The world offset (0, 5, 0) lies along the yaw axis, so only the scale matters: 5 / 2 = 2.5.
  ExpectNear(child->transform()->localPosition(), {0, 2.5f, 0});

  // Re-parenting keeps the world pose by default.
  child->SetParent(nullptr);
  ExpectNear(child->transform()->position(), {10, 5, 0});
  EXPECT_NEAR(child->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST(TransformTest, LookAtPointsForwardAtTheTarget) {
  Engine engine;
  auto* camera = GameObject::Create("camera");
  camera->transform()->SetPosition({0, 0, -5});
  camera->transform()->LookAt({5, 0, -5});
  ExpectNear(camera->transform()->forward(), {1, 0, 0});
}

}  // namespace
