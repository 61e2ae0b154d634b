#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vector3;

class JointTest : public PhysicsTest {
 protected:
  // A 1 kg ball held 2 m to the side of its anchor, so it swings when let go.
  engine::Joint* Pendulum(engine::GameObject* pivot, float swingLimit = 0) {
    ball = Object("Ball", {2, 5, 0}, Kind::Dynamic);
    ball->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    auto* joint = ball->AddComponent<engine::Joint>();
    joint->anchor = {-2, 0, 0};  // the pivot at (0, 5, 0)
    joint->swingLimit = swingLimit;
    if (pivot) joint->connectedBody = Body(pivot);
    return joint;
  }

  static float Gap(const engine::Joint& joint) {
    return glm::length(joint.WorldAnchor() - joint.ConnectedWorldAnchor());
  }

  engine::GameObject* ball = nullptr;
};

TEST_F(JointTest, APendulumSwingsAtItsLengthFromTheAnchor) {
  const struct {
    const char* what;
    bool toABody;
  } cases[] = {{"held to the world", false}, {"held to a kinematic body", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* pivot = c.toABody ? Object("Pivot", {0, 5, 0}, Kind::Kinematic) : nullptr;
    engine::Joint* joint = Pendulum(pivot);
    float lowest = 5, widest = 0;
    for (int step = 0; step < 200; ++step) {
      Steps(1);
      const Vector3 at = ball->transform()->position();
      EXPECT_NEAR(glm::length(at - Vector3(0, 5, 0)), 2.0f, 0.05f) << "step " << step;
      lowest = std::min(lowest, at.y);
      widest = std::max(widest, std::abs(at.x));
    }
    EXPECT_NEAR(lowest, 3.0f, 0.1f);  // through the bottom of the swing
    EXPECT_GT(widest, 1.8f);          // and up the other side
    EXPECT_LT(Gap(*joint), 0.1f);     // mid-swing: the joint strains a little
    engine::Destroy(ball);
    if (pivot) engine::Destroy(pivot);
    Steps(1);
  }
}

TEST_F(JointTest, ADisabledJointLetsGo) {
  engine::Joint* joint = Pendulum(nullptr);
  Steps(10);
  joint->SetEnabled(false);
  Steps(100);  // two seconds of free fall
  EXPECT_LT(ball->transform()->position().y, -5.0f);
  joint->SetEnabled(true);  // joined afresh where it is now
  Steps(1);
  const Vector3 caught = joint->ConnectedWorldAnchor();
  EXPECT_LT(caught.y, -5.0f);
  Steps(100);
  EXPECT_LT(glm::length(ball->transform()->position() - caught), 2.05f);
}

TEST_F(JointTest, ASwingLimitStopsTheBend) {
  // Hanging straight down from the pivot, then pushed hard sideways.
  ball = Object("Ball", {0, 3, 0}, Kind::Dynamic);
  ball->AddComponent<engine::SphereCollider>()->radius = 0.2f;
  auto* joint = ball->AddComponent<engine::Joint>();
  joint->anchor = {0, 2, 0};
  joint->swingLimit = 30;
  Steps(1);
  Body(ball)->AddForce({6, 0, 0}, engine::ForceMode::VelocityChange);
  float steepest = 0;
  for (int step = 0; step < 150; ++step) {
    Steps(1);
    const Vector3 arm = ball->transform()->position() - Vector3(0, 5, 0);
    steepest = std::max(steepest, glm::degrees(std::acos(std::clamp(-arm.y / glm::length(arm), -1.0f, 1.0f))));
  }
  EXPECT_GT(steepest, 25.0f);  // the push took it to the limit
  EXPECT_LT(steepest, 45.0f);  // and not much further (a free one would pass 80)
}

}  // namespace
}  // namespace physics_test
