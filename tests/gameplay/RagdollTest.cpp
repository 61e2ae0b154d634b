// A rider thrown off: a torso with head, arms and legs that each have a body
// of their own, kinematic and without colliders while riding (as the bike's
// rider is), thrown forward onto the road.
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/Ragdoll.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Vector3;

class RagdollTest : public PhysicsTest {
 protected:
  RagdollTest() {
    Box("Road", {0, -0.5f, 0}, {100, 1, 100}, Kind::Static);
    torso = Limb("Torso", {0, 1.6f, 0}, nullptr, 0.6f);
    Limb("Head", {0, 0.35f, 0}, torso, 0.3f, 0.15f);
    for (float side : {-1.0f, 1.0f}) {
      Limb("Arm", {0.3f * side, 0.25f, 0}, torso, -0.6f);
      Limb("Leg", {0.12f * side, -0.35f, 0}, torso, -0.8f);
    }
  }

  // A capsule limb from its pivot (the object's origin) reaching `reach`
  // along its up axis.
  GameObject* Limb(const char* name, const Vector3& local, GameObject* parent, float reach, float radius = 0.1f) {
    GameObject* limb = GameObject::Create(name, parent);
    limb->transform()->SetLocalPosition(local);
    auto* body = limb->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->mass = 5;
    auto* capsule = limb->AddComponent<engine::CapsuleCollider>();
    capsule->radius = radius;
    capsule->height = std::abs(reach) + 2 * radius;
    capsule->center = {0, reach * 0.5f, 0};
    capsule->SetEnabled(false);
    limbs.push_back(limb);
    return limb;
  }

  // Thrown forward and up, as the bike's crash throws the rider.
  void Fall() {
    Steps(2);
    Ragdoll::GoLimp(torso);
    Steps(1);
    Body(torso)->AddForce({6, 3, 0}, engine::ForceMode::VelocityChange);
    Steps(150);  // three seconds: thrown, landed, come to rest
  }

  // How far each limb's pivot is from where its parent holds it.
  std::vector<float> JointGaps() const {
    std::vector<float> gaps;
    for (GameObject* limb : limbs)
      if (auto* joint = limb->GetComponent<engine::Joint>())
        gaps.push_back(glm::length(joint->WorldAnchor() - joint->ConnectedWorldAnchor()));
    return gaps;
  }

  GameObject* torso;
  std::vector<GameObject*> limbs;
};

TEST_F(RagdollTest, RigTiesEveryLimbToTheBodyAboveIt) {
  Ragdoll::Rig(torso, 70);
  EXPECT_EQ(torso->GetComponent<engine::Joint>(), nullptr);
  for (GameObject* limb : limbs) {
    if (limb == torso) continue;
    auto* joint = limb->GetComponent<engine::Joint>();
    ASSERT_NE(joint, nullptr) << limb->name();
    EXPECT_EQ(joint->connectedBody.get(), Body(torso));
    EXPECT_FLOAT_EQ(joint->swingLimit, 70);
  }
  Ragdoll::Rig(torso);  // again: no second joint
  for (GameObject* limb : limbs) EXPECT_LE(limb->GetComponents<engine::Joint>().size(), 1u);
}

TEST_F(RagdollTest, AThrownRiderLandsInOnePiece) {
  Ragdoll::Rig(torso, 70);
  const Vector3 start = torso->transform()->position();
  Fall();
  const Vector3 landed = torso->transform()->position();
  EXPECT_GT(landed.x - start.x, 1.0f);  // it was thrown
  EXPECT_LT(landed.y, 0.8f);            // and lies on the road
  const std::vector<float> gaps = JointGaps();
  ASSERT_EQ(gaps.size(), 5u);
  for (float gap : gaps) EXPECT_LT(gap, 0.05f);
  for (GameObject* limb : limbs) EXPECT_LT(glm::length(limb->transform()->position() - landed), 1.0f) << limb->name();
}

TEST_F(RagdollTest, WithoutJointsTheLimbsAreLeftBehind) {
  Fall();
  float farthest = 0;
  for (GameObject* limb : limbs)
    farthest = std::max(farthest, glm::length(limb->transform()->position() - torso->transform()->position()));
  EXPECT_GT(farthest, 1.5f);
}

}  // namespace
}  // namespace physics_test
