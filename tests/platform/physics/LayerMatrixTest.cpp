// The layer collision matrix: ignored pairs of layers neither collide nor
// trigger, also when the matrix changes while they touch, and a body whose
// colliders sit on different layers collides per collider.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"

namespace physics_test {
namespace {

using engine::Vector3;
using engine::Physics::GetIgnoreLayerCollision;
using engine::Physics::IgnoreLayerCollision;

constexpr int kGround = 8;
constexpr int kGhost = 9;

class LayerMatrixTest : public PhysicsTest {
 protected:
  void SetUp() override {
    ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, Kind::Static);
    ground->SetLayer(kGround);
  }
  engine::GameObject* ground = nullptr;
};

TEST_F(LayerMatrixTest, TheMatrixIsSymmetricAndStartsAllColliding) {
  EXPECT_FALSE(GetIgnoreLayerCollision(kGround, kGhost));
  IgnoreLayerCollision(kGhost, kGround);
  EXPECT_TRUE(GetIgnoreLayerCollision(kGround, kGhost));
  EXPECT_TRUE(GetIgnoreLayerCollision(kGhost, kGround));
  EXPECT_FALSE(GetIgnoreLayerCollision(kGhost, kGhost));
  IgnoreLayerCollision(kGround, kGhost, false);
  EXPECT_FALSE(GetIgnoreLayerCollision(kGhost, kGround));
}

TEST_F(LayerMatrixTest, IgnoredLayersPassThroughWithoutAMessage) {
  IgnoreLayerCollision(kGround, kGhost);
  auto* ghost = Box("Ghost", {0, 2, 0}, {1, 1, 1}, Kind::Dynamic);
  ghost->SetLayer(kGhost);
  auto* crate = Box("Crate", {3, 2, 0}, {1, 1, 1}, Kind::Dynamic);
  ContactProbe* ghostHears = Probe(ghost);
  auto* volume = Box("Volume", {0, -2, 0}, {4, 1, 4}, Kind::Static, true);
  volume->SetLayer(kGround);
  Steps(75);
  EXPECT_LT(ghost->transform()->position().y, -3.0f);  // through the ground and the volume
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
  EXPECT_TRUE(ghostHears->heard.empty());
}

TEST_F(LayerMatrixTest, IgnoringLayersWhileTheyTouchEndsThePair) {
  auto* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, Kind::Dynamic);
  crate->SetLayer(kGhost);
  ContactProbe* crateHears = Probe(crate);
  Steps(5);
  ASSERT_EQ(crateHears->Count("CollisionEnter"), 1);
  IgnoreLayerCollision(kGround, kGhost);
  Steps(30);
  EXPECT_EQ(crateHears->Count("CollisionExit"), 1);
  EXPECT_LT(crate->transform()->position().y, 0.0f);
}

TEST_F(LayerMatrixTest, EachColliderOfABodyCollidesOnItsOwnLayer) {
  IgnoreLayerCollision(kGround, kGhost);
  // A body whose keel (on the ghost layer) reaches lower than its hull.
  auto* boat = Object("Boat", {0, 3, 0}, Kind::Dynamic);
  AddBox(boat, {2, 0.5f, 2});
  auto* keel = engine::GameObject::Create("Keel", boat);
  keel->transform()->SetLocalPosition({0, -1, 0});
  keel->SetLayer(kGhost);
  AddBox(keel, {0.2f, 1, 0.2f});
  Steps(100);
  // The keel sinks into the ground; the hull rests on it.
  EXPECT_NEAR(boat->transform()->position().y, 0.25f, 0.03f);
}

TEST_F(LayerMatrixTest, LayersOutOfRangeAreRefused) {
  IgnoreLayerCollision(40, 1);
  IgnoreLayerCollision(-1, 1);
  EXPECT_FALSE(GetIgnoreLayerCollision(40, 1));
  for (int layer = 0; layer < engine::Physics::kLayerCount; ++layer) EXPECT_FALSE(GetIgnoreLayerCollision(layer, 1));
}

}  // namespace
}  // namespace physics_test
