// The showcase and follow cameras and the garage turntable, frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/CamRotate.h"
#include "gameplay/CameraFollowPlayer.h"
#include "gameplay/RotateBike.h"
#include "platform/engine/Engine.h"

using namespace engine;

namespace {

// Yaw readings can wrap round a full turn, so tests compare them through YawDelta. From 350 to 10
// it gives fmod(10 - 350 + 540, 360) - 180 = 200 - 180 = 20, not -340.
float Yaw(const Transform* t) { return EulerFromQuaternion(t->rotation()).y; }

// Degrees between two yaw readings, on the short way round.
float YawDelta(float from, float to) { return std::fmod(to - from + 540.0f, 360.0f) - 180.0f; }

// `speed` keeps its initial 0 unless a test sets it, so in the drag tests the pointer alone turns
// the target.
class CamRotateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* rig = GameObject::Create("rig");
    cam = rig->AddComponent<CamRotate>();
    target = GameObject::Create("bike")->transform();
    camera = GameObject::Create("camera")->transform();
    cam->target = target;
    cam->camObj = camera;
  }
  // The event is queued and takes effect in the next frame, so each call needs an eng.Frame()
  // after it before anything can be checked.
  void Mouse(InputState::Event::Kind kind, Vector2 at) { eng.input().Post({kind, KeyCode::Mouse0, at, 0}); }
  void MoveMouse(Vector2 at) { Mouse(InputState::Event::MouseMove, at); }

  Engine eng;
  CamRotate* cam = nullptr;
  Transform* target = nullptr;
  Transform* camera = nullptr;
};

TEST_F(CamRotateTest, DraggingTurnsTheTargetAFifthOfADegreePerPixel) {
  struct Case {
    const char* name;
    std::vector<float> pointerX;  // after the press at x = 300
    float degrees;
  };
  const Case cases[] = {
      {"100 px right in one frame", {400}, 20},
      {"100 px right over three frames", {330, 360, 400}, 20},
      {"50 px left", {250}, -10},
      {"right then back", {400, 300}, 0},
      {"held still", {300, 300}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The target keeps its rotation from the row before, so it is put back to zero.
    target->SetEulerAngles({0, 0, 0});
    // The pointer is moved to x = 300 before the press, so the press frame stores that position
    // and not the one left by the previous row.
    MoveMouse({300, 200});
    Mouse(InputState::Event::KeyDown, {300, 200});
    eng.Frame();
    EXPECT_FLOAT_EQ(cam->prevPos.x, 300);
    EXPECT_NEAR(YawDelta(0, Yaw(target)), 0, 1e-3f) << "the press frame only remembers the position";
    // One frame per position, and each frame turns by the step since the last. 300, 330, 360, 400
    // gives steps of 30, 30 and 40 px, so 6 + 6 + 8 = 20 degrees, the same as one jump of 100 px.
    for (float x : c.pointerX) {
      MoveMouse({x, 200});
      eng.Frame();
    }
    EXPECT_NEAR(YawDelta(0, Yaw(target)), c.degrees, 1e-2f);
    // Ends the drag, so the next row begins with a fresh press.
    Mouse(InputState::Event::KeyUp, {0, 0});
    eng.Frame();
  }
}

TEST_F(CamRotateTest, TheFirstFingerDragsLikeTheMouse) {
  eng.input().Post({InputState::Event::TouchDown, KeyCode::None, {500, 100}, 0});
  eng.Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  // The touch is changed in place after the frame that registered it, so this frame sees the same
  // finger 100 px further on, and 100 * 0.2 gives 20 degrees.
  eng.input().touches[0].position = {600, 100};  // the finger slides 100 px right
  eng.Frame();
  EXPECT_NEAR(YawDelta(0, Yaw(target)), 20, 1e-2f);
}

TEST_F(CamRotateTest, IdleTheTargetTurnsAtSpeedAndTheCameraSwingsAfterIt) {
  cam->speed = 30;  // degrees per second
  for (int frame = 0; frame < 60; ++frame) eng.Frame();
  EXPECT_NEAR(YawDelta(0, Yaw(target)), 30, 1e-2f);
  // The camera closes a sixth of the gap each 1/60 s frame, so it trails but gets close.
  const float lag = YawDelta(Yaw(camera), Yaw(target));
  // The target gains 0.5 degrees a frame and the camera closes a sixth of the gap, so the lag
  // settles at 2.5 to 3 degrees, depending on which moves first. The bounds leave room on both
  // sides.
  EXPECT_GT(lag, 0.5f);
  EXPECT_LT(lag, 5.0f);
}

TEST_F(CamRotateTest, TheCameraSlerpsTowardTheTargetByTenTimesTheFrameTime) {
  target->SetEulerAngles({0, 90, 0});
  eng.Frame();
  // The factor is 10 * 1/60 = 1/6, and a sixth of 90 degrees is 15.
  EXPECT_NEAR(Yaw(camera), 90.0f / 6.0f, 1e-2f);
  // Here the factor would be 10 * 0.5 = 5. It is limited to 1, so the camera lands exactly on the
  // target.
  eng.SetFrameSeconds(0.5);  // a factor above one cannot overshoot
  eng.Frame();
  EXPECT_NEAR(Yaw(camera), 90, 1e-2f);
}

TEST_F(CamRotateTest, MissingReferencesAreSkipped) {
  cam->target = nullptr;
  cam->camObj = nullptr;
  // A non-zero speed makes the idle turn want a target, so the null check is really exercised.
  cam->speed = 10;
  eng.Frame();
  eng.Frame();
  EXPECT_NEAR(Yaw(camera), 0, 1e-3f);
}

// The position covers a tenth of what is left: 1, then 1 + 0.9 = 1.9. The turn covers half: 45,
// then 45 + 22.5 = 67.5. Both are fixed shares per frame.
TEST(CameraFollowPlayerTest, ClosesATenthOfTheDistanceAndHalfTheTurnEachFrame) {
  Engine eng;
  auto* follower = GameObject::Create("camera");
  auto* follow = follower->AddComponent<CameraFollowPlayer>();
  auto* target = GameObject::Create("bike")->transform();
  target->SetPosition({10, 0, 0});
  target->SetEulerAngles({0, 90, 0});
  follow->target = target;

  eng.Frame();
  EXPECT_NEAR(follower->transform()->position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(Yaw(follower->transform()), 45, 1e-2f);
  eng.Frame();
  EXPECT_NEAR(follower->transform()->position().x, 1.9f, 1e-4f);
  EXPECT_NEAR(Yaw(follower->transform()), 67.5f, 1e-2f);
  // What is left shrinks by a factor of 0.9 each frame, so after 300 more it is far below the
  // tolerance.
  for (int frame = 0; frame < 300; ++frame) eng.Frame();
  EXPECT_NEAR(follower->transform()->position().x, 10.0f, 1e-3f);
}

TEST(CameraFollowPlayerTest, WithoutATargetOrAtItsPositionNothingMoves) {
  Engine eng;
  auto* follower = GameObject::Create("camera");
  follower->transform()->SetPosition({1, 2, 3});
  auto* follow = follower->AddComponent<CameraFollowPlayer>();
  eng.Frame();
  EXPECT_EQ(follower->transform()->position(), Vector3(1, 2, 3));

  auto* bike = GameObject::Create("bike");
  bike->transform()->SetPosition({1, 2, 3});
  bike->transform()->SetEulerAngles({0, 90, 0});
  // The target has the follower's position but another yaw, which separates the turn from the
  // distance: with no distance to cover, the turn is skipped too.
  follow->target = bike->transform();
  eng.Frame();
  EXPECT_NEAR(Yaw(follower->transform()), 0, 1e-3f) << "already there: the turn waits for the next move";

  bike->transform()->SetPosition({11, 2, 3});
  // Destruction waits until the end of the frame, so the first frame still follows: from x = 1 a
  // tenth of the 10 units to x = 11 leads to 2. The second frame finds no target and adds nothing.
  Destroy(bike);
  eng.Frame();  // gone at the end of that frame
  eng.Frame();
  EXPECT_FALSE(follow->target);
  EXPECT_NEAR(follower->transform()->position().x, 2.0f, 1e-4f) << "one step before the target went";
}

// The step is per frame, not per second: ten frames give 10 * 2.5 = 25 degrees at all three frame
// lengths.
TEST(RotateBikeTest, TurnsTwoAndAHalfDegreesEveryFrameWhateverItsLength) {
  for (double frameSeconds : {1.0 / 60.0, 1.0 / 30.0, 0.25}) {
    SCOPED_TRACE(frameSeconds);
    // A new engine for every length, so each turntable starts at yaw 0 with its own frame time.
    Engine eng;
    eng.SetFrameSeconds(frameSeconds);
    auto* turntable = GameObject::Create("turntable");
    turntable->AddComponent<RotateBike>();
    for (int frame = 0; frame < 10; ++frame) eng.Frame();
    EXPECT_NEAR(Yaw(turntable->transform()), 25, 1e-2f);
  }
}

}  // namespace
