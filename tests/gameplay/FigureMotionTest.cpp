// A person's limbs swing while it walks and settle when it stands; one that
// waits and `waves` raises an arm and waves, and puts it down to walk on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gameplay/FigureMotion.h"
#include "platform/engine/Engine.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// How far a limb's tip (hanging along -y) is turned from hanging straight down, degrees.
float Swing(const engine::Transform* limb) {
  // A limb at rest maps to (0, -1, 0), whose angle is acos(1) = 0. A tip at (0, -0.866, 0.5) gives
  // 30 degrees, and with z at -0.5 it gives -30. The clamp matters because rounding can push the
  // value slightly past 1, where acos returns NaN.
  const Vector3 tip = limb->localRotation() * Vector3(0, -1, 0);
  return glm::degrees(std::acos(std::clamp(-tip.y, -1.0f, 1.0f))) * (tip.z >= 0 ? 1.0f : -1.0f);
}

// A figure with four plain limbs as children. Walk changes nothing but the figure's position, so
// the component has to work out from the movement itself whether the figure walks and how fast.
class FigureMotionTest : public ::testing::Test {
 protected:
  FigureMotionTest() {
    figure = GameObject::Create("walker");
    motion = figure->AddComponent<FigureMotion>();
    motion->leftArm = Limb("LeftArm");
    motion->rightArm = Limb("RightArm");
    motion->leftLeg = Limb("LeftLeg");
    motion->rightLeg = Limb("RightLeg");
    // One frame at rest before a test moves the figure, so the component already knows where it
    // stood.
    eng.Frame();
  }
  engine::Transform* Limb(const char* name) { return GameObject::Create(name, figure)->transform(); }

  // Frames of 1/60 s moving at speed m/s along z; the widest swings seen.
  float Walk(double seconds, float speed) {
    float widest = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      // At 1.4 m/s this is about 0.023 m per frame.
      figure->transform()->SetPosition(figure->transform()->position() + Vector3(0, 0, speed / 60));
      eng.Frame();
      widest = std::max(widest, std::abs(Swing(motion->leftLeg.get())));
      // Checked on every frame, so it also covers the figure while it starts, settles and stands.
      EXPECT_NEAR(Swing(motion->leftLeg.get()), -Swing(motion->rightLeg.get()), 0.01f) << "the legs take turns";
    }
    return widest;
  }

  engine::Engine eng;
  GameObject* figure = nullptr;
  FigureMotion* motion = nullptr;
};

TEST_F(FigureMotionTest, LimbsSwingOnlyWhileTheFigureMoves) {
  EXPECT_LT(Walk(1.0, 0), 0.01f) << "standing still";
  EXPECT_FALSE(motion->walking());
  // Two seconds are enough for a leg to come near its full swing; the lower bound of 80 % allows
  // for frames that miss the exact peak.
  const float widest = Walk(2.0, 1.4f);
  EXPECT_TRUE(motion->walking());
  EXPECT_GT(widest, FigureMotion::kSwingDegrees * 0.8f);
  EXPECT_LE(widest, FigureMotion::kSwingDegrees + 0.01f);
  // Opposite swings have a product below zero. The small allowance covers a moment when both are
  // near the middle.
  EXPECT_LT(Swing(motion->leftArm.get()) * Swing(motion->leftLeg.get()), 0.01f) << "arms swing against the legs";
  Walk(1.0, 0);
  EXPECT_FALSE(motion->walking());
  EXPECT_LT(std::abs(Swing(motion->leftLeg.get())), 0.5f) << "settled back";
  EXPECT_LT(std::abs(Swing(motion->rightArm.get())), 0.5f);
}

TEST_F(FigureMotionTest, APlacedFigureIsNotTakenForAWalker) {
  // About 42 m in one frame would be some 2500 m/s. Such a jump must count as placement and not as
  // a step.
  figure->transform()->SetPosition({40, 0, 12});  // the spawner puts it there
  eng.Frame();
  EXPECT_FALSE(motion->walking());
}

TEST_F(FigureMotionTest, AWaitingFigureWavesAndPutsItsArmDownToWalk) {
  motion->waves = true;
  Walk(1.0, 0);
  EXPECT_GT(std::abs(Swing(motion->rightArm.get())), 140.0f) << "the arm up over the head";
  EXPECT_LT(std::abs(Swing(motion->leftArm.get())), 0.5f) << "one arm only";
  // A component of a unit vector lies between -1 and 1, so starting from the opposite ends lets
  // the first frame replace both values.
  float lowest = 1, highest = -1;
  for (int frame = 0; frame < 60; ++frame) {
    eng.Frame();
    const float side = (motion->rightArm->localRotation() * Vector3(0, -1, 0)).x;
    lowest = std::min(lowest, side);
    highest = std::max(highest, side);
  }
  EXPECT_GT(highest - lowest, 0.5f) << "waving from side to side";
  // The arm needs time to come down, so the raise and the swing limit are checked after 1.5 s of
  // walking.
  Walk(1.5, 1.4f);
  EXPECT_LT(motion->raise(), 0.01f);
  EXPECT_LT(std::abs(Swing(motion->rightArm.get())), FigureMotion::kSwingDegrees + 1) << "swinging as it walks";
}

TEST(FigureMotionJointTest, ALimbTurnsAboutTheTopOfItsPartWhereItHangs) {
  engine::Engine eng;
  GameObject* walker = GameObject::Create("walker");
  GameObject* leg = GameObject::Create("LeftLeg", walker);
  // The part is placed by its centre: 0.46 + 0.88 / 2 puts the hip at 0.90 and 0.46 - 0.44 puts
  // the foot at 0.02. Turning it about the centre would move the hip as well, so its position must
  // be corrected along with the rotation.
  leg->transform()->SetLocalPosition({0.1f, 0.46f, 0});  // hanging 0.88 m from a hip at 0.9 m
  leg->transform()->SetLocalScale({0.16f, 0.88f, 0.16f});
  auto* motion = walker->AddComponent<FigureMotion>();
  // The other three limbs stay unset, and the component must work without them.
  motion->leftLeg = leg->transform();
  // The top end of the part in the walker's own space, so the walker's movement does not enter
  // into it.
  const auto hip = [&] {
    const engine::Transform* t = leg->transform();
    return t->localPosition() + t->localRotation() * Vector3(0, t->localScale().y * 0.5f, 0);
  };
  const auto foot = [&] {
    const engine::Transform* t = leg->transform();
    return t->localPosition() - t->localRotation() * Vector3(0, t->localScale().y * 0.5f, 0);
  };
  float reach = 0;
  for (int frame = 0; frame < 90; ++frame) {
    walker->transform()->SetPosition(walker->transform()->position() + Vector3(0, 0, 1.4f / 60));
    eng.Frame();
    EXPECT_NEAR(glm::length(hip() - Vector3(0.1f, 0.9f, 0)), 0, 1e-4f) << "the hip stays put, frame " << frame;
    reach = std::max(reach, std::abs(foot().z));
  }
  // With a length of 0.88 m, a reach of 0.3 m takes a swing of about 20 degrees.
  EXPECT_GT(reach, 0.3f) << "the foot swings out";
}

TEST(FigureMotionSwingTest, FollowsTheCycleAndThePace) {
  struct Case {
    float phase, pace, degrees;
  } cases[] = {{0, 1, 0},
               {1.5707963f, 1, FigureMotion::kSwingDegrees},
               {4.712389f, 1, -FigureMotion::kSwingDegrees},
               {1.5707963f, 0.5f, FigureMotion::kSwingDegrees * 0.5f},
               {1.5707963f, 0, 0}};
  for (const Case& c : cases) EXPECT_NEAR(FigureMotion::LegSwing(c.phase, c.pace), c.degrees, 1e-3f);
}

}  // namespace
