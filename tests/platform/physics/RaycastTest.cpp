// Raycasts: the nearest hit with its point, normal and distance, misses,
// layer masks, triggers, and colliders that came or went since the last step.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"

namespace physics_test {
namespace {

using engine::RaycastHit;
using engine::Vector3;
using engine::Physics::Raycast;

// Near's front face lies at z 9 and Far's at z 19, so a ray from the origin along z meets Near
// first. The step runs before the test body, so both boxes are in the world when a test starts.
class RaycastTest : public PhysicsTest {
 protected:
  void SetUp() override {
    near = Box("Near", {0, 0, 10}, {2, 2, 2}, Kind::Static);
    far = Box("Far", {0, 0, 20}, {2, 2, 2}, Kind::Static);
    Steps(1);
  }
  engine::GameObject* near = nullptr;
  engine::GameObject* far = nullptr;
};

TEST_F(RaycastTest, HitsTheNearestColliderWithPointNormalAndDistance) {
  RaycastHit hit;
  ASSERT_TRUE(Raycast({0, 0, 0}, {0, 0, 3}, hit));  // any length of direction
  EXPECT_EQ(hit.collider->gameObject(), near);
  EXPECT_EQ(hit.rigidbody, nullptr);
  // Near is centred at z 10 and reaches 1 either way, so its face is at 9. Counted in lengths of
  // the direction, which is 3 long, the answer would be 3 instead.
  EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 9.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
}

TEST_F(RaycastTest, MissesWhenPointingAwayOrTooShort) {
  RaycastHit hit;
  EXPECT_FALSE(Raycast({0, 0, 0}, {0, 0, -1}, hit));
  EXPECT_FALSE(Raycast({0, 0, 0}, {0, 1, 0}, hit));
  // The limit of 8.5 ends half a metre before Near's face at 9; the 9.5 below gets there.
  EXPECT_FALSE(Raycast({0, 0, 0}, {0, 0, 1}, hit, 8.5f));
  // A zero direction counts as a miss.
  EXPECT_FALSE(Raycast({0, 0, 0}, {0, 0, 0}, hit));
  EXPECT_TRUE(Raycast({0, 0, 0}, {0, 0, 1}, 9.5f));
}

TEST_F(RaycastTest, SkipsLayersOutsideTheMask) {
  near->SetLayer(5);
  Steps(1);
  RaycastHit hit;
  // Each layer is one bit of the mask. Clearing only bit 5 lets the ray through Near to Far;
  // setting only bit 5 finds Near again.
  ASSERT_TRUE(Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~(1u << 5)));
  EXPECT_EQ(hit.collider->gameObject(), far);
  ASSERT_TRUE(Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1u << 5));
  EXPECT_EQ(hit.collider->gameObject(), near);
}

TEST_F(RaycastTest, IgnoresTriggersUnlessAsked) {
  // The gate's face is at z 4.9, in front of Near, so only its being a trigger can keep it from
  // being the first hit.
  auto* gate = Box("Gate", {0, 0, 5}, {2, 2, 0.2f}, Kind::Static, true);
  Steps(1);
  RaycastHit hit;
  ASSERT_TRUE(Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject(), near);
  ASSERT_TRUE(Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, engine::Physics::kAllLayers, true));
  EXPECT_EQ(hit.collider->gameObject(), gate);
}

TEST_F(RaycastTest, SeesCollidersEnabledOrDisabledSinceTheLastStep) {
  // No step follows this change or the new wall below, so the raycast itself has to take both into
  // account.
  near->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  RaycastHit hit;
  ASSERT_TRUE(Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject(), far);
  auto* wall = Box("Wall", {0, 0, 3}, {4, 4, 1}, Kind::Static);
  ASSERT_TRUE(Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject(), wall);
}

TEST_F(RaycastTest, AHitOnABodysChildNamesTheBody) {
  // The shell has a collider but no body of its own, so the hit must name the car's. Its centre is
  // at y 2 and its top at 2.5, which is 7.5 below the ray's start at 10.
  auto* car = Object("Car", {5, 0, 0}, Kind::Kinematic);
  auto* shell = engine::GameObject::Create("Shell", car);
  shell->transform()->SetLocalPosition({0, 2, 0});
  AddBox(shell, {1, 1, 1});
  Steps(1);
  RaycastHit hit;
  ASSERT_TRUE(Raycast({5, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject(), shell);
  EXPECT_EQ(hit.rigidbody, Body(car));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

// The world skips colliders that did not change since the last step; every
// kind of change must still reach it by the next step. Each case edits a
// 2 m box whose face the ray first meets 9 m away.
TEST_F(RaycastTest, EditsToAColliderCountFromTheNextStep) {
  // The distance is the one expected after the edit. A size of 4 reaches 2 from the centre at z
  // 10, so the face moves from 9 to 8.
  const struct {
    const char* what;
    Kind kind;
    void (*edit)(engine::GameObject* box);
    float distance;
  } cases[] = {
      {"static box resized", Kind::Static,
       [](engine::GameObject* box) {
         box->GetComponent<engine::BoxCollider>()->size = {4, 4, 4};
       },
       8},
      {"static box's parent moved", Kind::Static,
       [](engine::GameObject* box) {
         // Moving the holder by -3 carries the box's centre from 10 to 7, and its face to 6.
         box->parent()->transform()->SetPosition({0, 0, -3});
       },
       6},
      {"body's own box resized", Kind::Kinematic,
       [](engine::GameObject* box) {
         box->GetComponent<engine::BoxCollider>()->size = {4, 4, 4};
       },
       8},
      {"body's own box off centre", Kind::Dynamic,
       [](engine::GameObject* box) {
         box->GetComponent<engine::BoxCollider>()->center = {0, 0, -2};
       },
       7},
      {"body scaled", Kind::Kinematic,
       [](engine::GameObject* box) {
         // Scale 3 makes the 2 m box 6 m deep, so it reaches 3 from its centre and its face comes
         // to 7.
         box->transform()->SetLocalScale({3, 3, 3});
       },
       7},
      {"body moved by its parent", Kind::Kinematic,
       [](engine::GameObject* box) {
         box->parent()->transform()->SetPosition({0, 0, 2});
       },
       11},
  };
  // Near stands exactly where each case puts its box and would be hit in its place.
  engine::Destroy(near);
  engine::Destroy(far);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* holder = engine::GameObject::Create("Holder");
    auto* box = Object("Box", {0, 0, 10}, c.kind, holder);
    AddBox(box, {2, 2, 2});
    // A static box has no body. A dynamic one would fall during the steps and leave the ray's
    // path.
    if (auto* body = Body(box)) body->useGravity = false;
    // After the second step the box has gone a whole step without a change, so the edit must be
    // noticed on a collider the world was already skipping.
    Steps(2);
    RaycastHit hit;
    ASSERT_TRUE(Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    c.edit(box);
    Steps(1);
    ASSERT_TRUE(Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    engine::Destroy(holder);
    Steps(1);
  }
}

// Every shape is hit exactly on its surface, with the surface's normal; a
// shape the ray starts inside is passed through to the wall behind.
TEST_F(RaycastTest, EachShapeIsHitOnItsSurface) {
  using Build = void (*)(engine::GameObject*);
  const float r = std::sqrt(0.5f);
  // Distances follow from the shape's outline. For the sphere at x 0.6, the surface lies sqrt(1 -
  // 0.36) = 0.8 before the centre at 10, which gives 9.2.
  const struct {
    const char* what;
    Build build;
    Vector3 from;
    float distance;
    Vector3 normal;
  } cases[] = {
      {"sphere, head on",
       [](engine::GameObject* o) { o->AddComponent<engine::SphereCollider>()->radius = 1; },
       {0, 0, 0},
       9,
       {0, 0, -1}},
      {"sphere, off centre",
       [](engine::GameObject* o) { o->AddComponent<engine::SphereCollider>()->radius = 1; },
       {0.6f, 0, 0},
       9.2f,
       {0.6f, 0, -0.8f}},
      {"upright capsule, its top cap",
       [](engine::GameObject* o) {
         // The height includes both caps, so the top cap's centre is at y 1.5 - 0.5 = 1. The ray
         // passes 0.4 above it and hits sqrt(0.25 - 0.16) = 0.3 before z 10, at 9.7.
         auto* c = o->AddComponent<engine::CapsuleCollider>();
         c->radius = 0.5f;
         c->height = 3;
       },
       {0, 1.4f, 0},
       9.7f,
       {0, 0.8f, -0.6f}},
      {"upright capsule, its side",
       [](engine::GameObject* o) {
         auto* c = o->AddComponent<engine::CapsuleCollider>();
         c->radius = 0.5f;
         c->height = 3;
       },
       {0, -0.5f, 0},
       9.5f,
       {0, 0, -1}},
      {"capsule along z, end on",
       [](engine::GameObject* o) {
         auto* c = o->AddComponent<engine::CapsuleCollider>();
         c->radius = 0.5f;
         c->height = 3;
         c->direction = 2;
       },
       {0, 0, 0},
       8.5f,
       {0, 0, -1}},
      {"box turned 45 degrees",
       [](engine::GameObject* o) {
         // The edge facing the ray is 2r, about 1.414, before the centre. At x 0.3 the slanted
         // face lies 0.3 further back, so the distance is about 8.886.
         o->transform()->SetEulerAngles({0, 45, 0});
         o->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
       },
       {0.3f, 0, 0},
       10 + 0.3f - 2 * r,
       {r, 0, -r}},
      {"starting inside a sphere",
       [](engine::GameObject* o) { o->AddComponent<engine::SphereCollider>()->radius = 3; },
       {0, 0, 9},
       10,
       {0, 0, -1}},
  };
  engine::Destroy(near);
  engine::Destroy(far);
  // The wall's face is at z 19. A ray starting at z 9 inside the sphere of radius 3 must reach it
  // after 10.
  Box("Wall", {0, 0, 20}, {10, 10, 2}, Kind::Static);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* shape = Object("Shape", {0, 0, 10}, Kind::Static);
    c.build(shape);
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Raycast(c.from, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.point.z, c.from.z + c.distance, 1e-3f);
    EXPECT_NEAR(glm::length(hit.normal - c.normal), 0, 1e-3f);
    // Cut 0.01 short, the ray may not report the shape. The collider is read only after a hit,
    // since a miss ends the test at the &&.
    EXPECT_FALSE(Raycast(c.from, {0, 0, 1}, hit, c.distance - 0.01f) && hit.collider->gameObject() == shape);
    engine::Destroy(shape);
    Steps(1);
  }
}

TEST_F(RaycastTest, FarFromTheOriginTheDistanceStaysPrecise) {
  Box("Distant", {0, 0, 1500}, {10, 10, 10}, Kind::Static);
  Steps(1);
  RaycastHit hit;
  ASSERT_TRUE(Raycast({0, 0, 30}, {0, 0, 1}, hit));  // past Near and Far
  // The face is at 1500 - 5 = 1495, less the start at 30. Floats of this size are about 0.0001
  // apart, so the tolerance is wider than near the origin.
  EXPECT_NEAR(hit.distance, 1465.0f, 1e-2f);
}

TEST(RaycastWithoutWorldTest, FindsNothing) {
  engine::Engine engine;
  RaycastHit hit;
  EXPECT_FALSE(Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

}  // namespace
}  // namespace physics_test
