/*
 * Steps the chase rig frame by frame and checks where it stands and where it aims. The first
 * fixture has just a bike and a rig, so the tests see the smoothing towards a point behind and
 * above the target, and which rig and camera count as current. The second adds a physics world, a
 * rider's collider, a lens under the rig and walls, to show how obstacles shorten the rig's
 * distance. SnapToTarget gives a known start without waiting for the smoothing; frames then move
 * things on.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/kits/Camera.h"
#include "platform/kits/ChaseCamera.h"
#include "platform/kits/KitFixture.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

using kittest::Distance;

class ChaseCameraTest : public kittest::KitFixture {
 protected:
  ChaseCameraTest() {
    bike = At("Bike", {0, 0, 0});
    // About 25 units from the place it will want behind the bike, far enough for a glide to be
    // told from a jump.
    rig = At("BikeCamera", {0, 10, -30})->AddComponent<ChaseCamera>();
    rig->distance = 6;
    rig->height = 2.5f;
    rig->lookHeight = 1;
  }
  Vector3 RigPosition() const { return rig->transform()->position(); }

  GameObject* bike;
  ChaseCamera* rig;
};

TEST_F(ChaseCameraTest, GlidesBehindAndAboveTheTargetAndLooksAtIt) {
  rig->target = bike->transform();
  const Vector3 behind(0, 2.5f, -6);
  float gap = Distance(RigPosition(), behind);
  engine.Frame();
  EXPECT_GT(Distance(RigPosition(), behind), 1.0f);  // smoothly, not in one jump
  for (int frame = 0; frame < 60; ++frame) {
    engine.Frame();
    const float now = Distance(RigPosition(), behind);
    // Each frame must bring it strictly closer, so an overshoot or a swing past the goal would
    // fail here.
    EXPECT_LT(now, gap) << "frame " << frame;
    gap = now;
  }
  Frames(240);
  EXPECT_LT(Distance(RigPosition(), behind), 1e-3f);
  // The aim point is the bike's position raised by lookHeight, 1, and not the bike's origin.
  const Vector3 toFocus = glm::normalize(Vector3(0, 1, 0) - behind);
  EXPECT_LT(Distance(rig->transform()->forward(), toFocus), 1e-3f);

  bike->transform()->SetEulerAngles({0, 90, 0});  // the bike turns right, the camera swings round
  bike->transform()->SetPosition({20, 0, 0});
  Frames(300);
  // Yaw 90 makes the bike's forward +x, so 6 behind x = 20 is x = 14, with the height still 2.5.
  EXPECT_LT(Distance(RigPosition(), {14, 2.5f, 0}), 1e-3f);
}

TEST_F(ChaseCameraTest, StaysPutWithoutATarget) {
  Frames(30);
  EXPECT_EQ(RigPosition(), Vector3(0, 10, -30));
  rig->target = bike->transform();
  Frames(10);
  const Vector3 stoppedAt = RigPosition();
  rig->target = nullptr;  // the bike fell out of the play area
  Frames(30);
  EXPECT_EQ(RigPosition(), stoppedAt);
  // Without a target, snapping has to leave the rig where it is, just as a frame does.
  rig->SnapToTarget();
  EXPECT_EQ(RigPosition(), stoppedAt);
}

TEST_F(ChaseCameraTest, SnapJumpsStraightBehind) {
  rig->target = bike->transform();
  rig->SnapToTarget();
  // No frame has run since the snap, so the rig is placed by the call itself.
  EXPECT_LT(Distance(RigPosition(), {0, 2.5f, -6}), 1e-4f);
}

TEST_F(ChaseCameraTest, CurrentIsTheLastRigEnabledAndClearsWhenItGoes) {
  EXPECT_EQ(ChaseCamera::current.get(), rig);
  auto* second = GameObject::Create("SecondCamera")->AddComponent<ChaseCamera>();
  EXPECT_EQ(ChaseCamera::current.get(), second);
  rig->SetEnabled(false);
  // Switching the first rig off and on makes it the last one enabled, although the second was
  // never disabled.
  rig->SetEnabled(true);
  EXPECT_EQ(ChaseCamera::current.get(), rig);
  Destroy(second->gameObject());
  engine.Frame();
  EXPECT_EQ(ChaseCamera::current.get(), rig);  // not the destroyed one's to clear
  Destroy(rig->gameObject());
  engine.Frame();
  EXPECT_FALSE(ChaseCamera::current);
}

TEST_F(ChaseCameraTest, TheMainCameraIsTheTaggedOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto* overlay = GameObject::Create("OverlayCamera")->AddComponent<Camera>();
  // Untagged, so it is main only until the tagged lens below appears, and again once that lens is
  // inactive.
  EXPECT_EQ(Camera::main(), overlay);  // the only one
  GameObject* lens = GameObject::Create("Main Camera", rig->gameObject());
  lens->SetTag("MainCamera");
  auto* main = lens->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), main);
  main->farClipPlane = 300;  // as a driving test sets it
  EXPECT_EQ(Camera::main()->farClipPlane, 300.0f);
  lens->SetActive(false);
  EXPECT_EQ(Camera::main(), overlay);
}

// The rig in a small world: a bike facing +z with a lens under the rig, and
// walls put where a test wants them.
class ChaseCameraInTheWorldTest : public kittest::KitFixture {
 protected:
  ChaseCameraInTheWorldTest() {
    bike = At("Bike", {0, 0, 0});
    rider = At("Rider", {0, 0.6f, 0}, bike);
    // The box reaches from y 0 to 1.2 and the rig looks from y 1, so a sight test that counted the
    // rider would pull the rig right up to the bike.
    rider->AddComponent<BoxCollider>()->size = {0.6f, 1.2f, 1.8f};  // the line of sight starts inside it
    rig = At("BikeCamera", {0, 2.5f, -6})->AddComponent<ChaseCamera>();
    lens = GameObject::Create("MainCamera", rig->gameObject())->AddComponent<Camera>();
    rig->target = bike->transform();
  }
  BoxCollider* Wall(const char* name, const Vector3& at, const Vector3& size) {
    auto* wall = At(name, at)->AddComponent<BoxCollider>();
    wall->size = size;
    return wall;
  }
  Vector3 RigPosition() const { return rig->transform()->position(); }
  // The rig's distance from the point it looks from (1 m over the bike).
  float Boom() const { return Distance(RigPosition(), bike->transform()->position() + Vector3(0, 1, 0)); }

  // Being a member here, the world is built after the base fixture's engine but before the
  // constructor body adds colliders, and it goes away before the engine does.
  PhysicsWorld world{engine};
  GameObject* bike;
  GameObject* rider;
  ChaseCamera* rig;
  Camera* lens;
};

TEST_F(ChaseCameraInTheWorldTest, AWallBehindTheBikePullsTheRigInFrontOfIt) {
  rig->SnapToTarget();
  const float open = Boom();
  // 6 back and 2.5 - 1 = 1.5 above the look point: the square root of 38.25, about 6.18.
  EXPECT_NEAR(open, std::sqrt(36.0f + 1.5f * 1.5f), 1e-3f) << "nothing in the way: where it wants to be";
  Wall("Wall", {0, 2, -4}, {20, 6, 1});  // its face at z -3.5, across the line of sight
  Frames(1);
  const float reach = rig->NearPlaneReach();
  // The corners of the near plane lie farther from the lens than its centre does, so the clearance
  // kept from a wall has to exceed the near clip distance.
  EXPECT_GT(reach, lens->nearClipPlane);
  EXPECT_GE(RigPosition().z, -3.5f + reach) << "at once, the near plane on the bike's side";
  EXPECT_LT(Boom(), open);
  Frames(60);
  // After a second the rig must be neither nearer the wall than its reach nor more than 0.2 short
  // of that limit, so being pulled in too far fails as well.
  EXPECT_GE(RigPosition().z, -3.5f + reach);
  EXPECT_LT(RigPosition().z, -3.5f + reach + 0.2f) << "and as far back as the wall lets it";
}

TEST_F(ChaseCameraInTheWorldTest, ComesInAtOnceAndBacksOutSlowly) {
  rig->SnapToTarget();
  const float open = Boom();
  BoxCollider* wall = Wall("Wall", {0, 2, -4}, {20, 6, 1});
  Frames(1);
  const float held = Boom();
  wall->SetEnabled(false);  // the wall is passed
  Frames(1);
  const float afterOne = Boom();
  EXPECT_GT(afterOne, held);
  // One frame may win back less than a quarter of the lost distance; coming in had no such limit,
  // as that took a single frame.
  EXPECT_LT(afterOne - held, 0.25f * (open - held)) << "a small step out";
  Frames(300);
  EXPECT_NEAR(Boom(), open, 1e-2f) << "all the way out in the end";
}

TEST_F(ChaseCameraInTheWorldTest, TheGroundUnderALowLineKeepsTheRigAboveIt) {
  rig->height = -0.5f;                        // wants to be under the road
  Wall("Ground", {0, -1, 0}, {100, 2, 100});  // its top at 0
  rig->SnapToTarget();
  Frames(30);
  // Its wanted place is half a unit below the bike's origin, under the ground's top at 0, so only
  // the collision can hold it this high.
  EXPECT_GE(RigPosition().y, rig->NearPlaneReach());
}

TEST_F(ChaseCameraInTheWorldTest, LooksIntoATurn) {
  // How far to the right of the bike the rig aims after half a second of
  // turning right at 60 degrees a second.
  auto aimAfterTurning = [&] {
    bike->transform()->SetEulerAngles({0, 0, 0});
    rig->SnapToTarget();
    // Lets the rig settle after the jump back to yaw 0, so that what an earlier turn left behind
    // does not colour this one.
    Frames(60);
    for (int frame = 0; frame < 30; ++frame) {
      // 2 degrees a frame for 30 frames makes 60 degrees, in the half second that 30 frames last.
      bike->transform()->SetEulerAngles({0, 2.0f * static_cast<float>(frame + 1), 0});
      engine.Frame();
    }
    const Vector3 toBike = glm::normalize(bike->transform()->position() + Vector3(0, 1, 0) - RigPosition());
    // Compares the aim with the straight line to the bike, measured along the bike's right: 0
    // means aiming at the bike, a positive value to its right.
    return glm::dot(rig->transform()->forward() - toBike, bike->transform()->right());
  };
  const float lookingAhead = aimAfterTurning();
  rig->lookAhead = 0;
  // The same turn with lookAhead at 0 shows what the rig's lag does by itself, to be taken off the
  // first result.
  const float lookingAtTheBike = aimAfterTurning();
  EXPECT_GT(lookingAhead, 0.02f) << "into the turn";
  EXPECT_GT(lookingAhead - lookingAtTheBike, 0.1f) << "well ahead of where the rig's lag alone would aim";
  // Straight on again, it looks at the bike once more.
  rig->lookAhead = 1.5f;
  Frames(240);
  const Vector3 settled = glm::normalize(bike->transform()->position() + Vector3(0, 1, 0) - RigPosition());
  EXPECT_LT(Distance(rig->transform()->forward(), settled), 1e-2f);
}

TEST_F(ChaseCameraInTheWorldTest, WidensWithSpeedAndShakesOnlyForAMoment) {
  rig->SnapToTarget();
  Frames(2);
  const float base = lens->fieldOfView;
  rig->Shake(1);
  engine.Frame();
  // Taken one frame after the jolt, while it still shows, to be compared with the settled rotation
  // further down.
  const Quaternion shaken = rig->transform()->rotation();
  Frames(60);
  // Exactly 0, so the shake has to end and not merely fade towards nothing.
  EXPECT_EQ(rig->shake(), 0.0f);
  const Quaternion calm = rig->transform()->rotation();
  // Multiplying by the inverse leaves the turn between the two rotations, whose angle is the size
  // of the jolt.
  EXPECT_GT(glm::angle(shaken * glm::inverse(calm)), glm::radians(0.5f)) << "the jolt shows";
  Frames(10);
  EXPECT_LT(glm::angle(rig->transform()->rotation() * glm::inverse(calm)), 1e-3f) << "and it is over";
  EXPECT_EQ(lens->fieldOfView, base) << "no bike script, no speed: the lens as it was";
}

}  // namespace
}  // namespace engine
