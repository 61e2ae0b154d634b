// How a crash and speed show: a hard knock (not the road under the wheels)
// shakes the chase camera and throws sparks from a fixed pool that die out;
// wind lines rush past the lens near top speed only.
#include <gtest/gtest.h>

#include "gameplay/BikeImpacts.h"
#include "gameplay/ImpactSparks.h"
#include "gameplay/SpeedLines.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/ChaseCamera.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using engine::Vector3;

// Collisions are handed straight to the component, so these tests need no physics world and the
// speeds and normals are exact.
class BikeImpactsTest : public ::testing::Test {
 protected:
  // ChaseCamera keeps static state, so it is cleared before the camera is created and again in the
  // destructor. Otherwise a camera from one test could leak into the next. BikeImpacts is given
  // the sparks but no camera reference.
  BikeImpactsTest() {
    engine::ChaseCamera::ResetStatics();
    camera = engine::GameObject::Create("BikeCamera")->AddComponent<engine::ChaseCamera>();
    sparks = engine::GameObject::Create("ImpactSparks")->AddComponent<ImpactSparks>();
    impacts = engine::GameObject::Create("Bike")->AddComponent<BikeImpacts>();
    impacts->sparks = sparks;
  }
  ~BikeImpactsTest() override { engine::ChaseCamera::ResetStatics(); }
  // The contact point is fixed, which lets a test compare a spark's starting position with (1,
  // 0.5, 2).
  void Hit(const Vector3& relativeVelocity, const Vector3& normal) {
    engine::Collision collision;
    collision.relativeVelocity = relativeVelocity;
    collision.normal = normal;
    collision.point = {1, 0.5f, 2};
    impacts->OnCollisionEnter(collision);
  }
  // The cast drops a partial frame, so callers add a margin. The 0.1 s added to kLife is about six
  // frames, more than the cast can lose.
  void Seconds(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) engine.Frame();
  }

  engine::Engine engine;
  engine::ChaseCamera* camera;
  ImpactSparks* sparks;
  BikeImpacts* impacts;
};

TEST_F(BikeImpactsTest, AHardKnockShakesTheCameraAndThrowsSparksThatDieOut) {
  // The velocity lies wholly along the normal, so all 12 units of speed count as the knock.
  Hit({0, 0, 12}, {0, 0, -1});
  EXPECT_GT(camera->shake(), 0.5f);
  EXPECT_GT(sparks->live(), 0);
  // Read before any frame runs, because the sparks start moving with the next one.
  const Vector3 from = sparks->spark(0)->transform()->position();
  EXPECT_EQ(from, Vector3(1, 0.5f, 2));
  engine.Frame();
  EXPECT_NE(sparks->spark(0)->transform()->position(), from) << "they fly";
  // Once their life is over the sparks are switched off and not destroyed, so spark(0) can still
  // be asked for its state.
  Seconds(ImpactSparks::kLife + 0.1f);
  EXPECT_EQ(sparks->live(), 0);
  EXPECT_FALSE(sparks->spark(0)->activeSelf());
  EXPECT_EQ(camera->shake(), 0.0f);
}

// The first case has the speed that shook the camera in the test above, so only its upward normal
// can rule it out. The second has a crash normal but stays half a unit under kFeltSpeed.
TEST_F(BikeImpactsTest, TheRoadAndSoftTouchesAreNoCrash) {
  struct Case {
    Vector3 velocity, normal;
  };
  for (const Case& c : {Case{{0, -12, 0}, {0, 1, 0}},                                 // landing on the road
                        Case{{0, 0, BikeImpacts::kFeltSpeed - 0.5f}, {0, 0, -1}}}) {  // a nudge
    Hit(c.velocity, c.normal);
    EXPECT_EQ(camera->shake(), 0.0f);
    EXPECT_EQ(sparks->live(), 0);
  }
  // Strength rises with speed and is capped at 1, which a speed of 50 has reached.
  EXPECT_LT(BikeImpacts::Strength(5), BikeImpacts::Strength(10));
  EXPECT_FLOAT_EQ(BikeImpacts::Strength(50), 1.0f);
}

TEST_F(BikeImpactsTest, SparksComeFromAPoolThatNeverGrows) {
  // No frame runs between the ten crashes, so no spark can die and free its place. The pool has to
  // cope while sparks are still live.
  for (int crash = 0; crash < 10; ++crash) Hit({0, 0, 20}, {1, 0, 0});
  EXPECT_EQ(sparks->gameObject()->transform()->childCount(), ImpactSparks::kPoolSize);
  EXPECT_LE(sparks->live(), ImpactSparks::kPoolSize);
}

// The lines hang on the camera object, so a line's local z is its distance ahead of the lens.
class SpeedLinesTest : public ::testing::Test {
 protected:
  SpeedLinesTest() {
    engine::GameObject* bikeObject = engine::GameObject::Create("Bike");
    body = bikeObject->AddComponent<engine::Rigidbody>();
    bike = bikeObject->AddComponent<engine::MotorbikeController>();
    lines = engine::GameObject::Create("MainCamera")->AddComponent<SpeedLines>();
    lines->bike = bike;
  }
  engine::Engine engine;
  engine::Rigidbody* body;
  engine::MotorbikeController* bike;
  SpeedLines* lines;
};

// The shares run upwards: none at 0 and 0.7, some but not all at 0.9, the full set at 1.0. The
// count therefore grows with speed instead of switching on at once.
TEST_F(SpeedLinesTest, ShowOnlyNearTopSpeedAndRushAtTheLens) {
  struct Case {
    float share;
    bool any, all;
  };
  for (const Case& c :
       {Case{0, false, false}, Case{0.7f, false, false}, Case{0.9f, true, false}, Case{1.0f, true, true}}) {
    // The bike is not rotated, so +z is its forward direction and the velocity equals the wanted
    // share of top speed.
    body->velocity = {0, 0, bike->topSpeed * c.share};
    engine.Frame();
    EXPECT_EQ(lines->shown() > 0, c.any) << c.share;
    EXPECT_EQ(lines->shown() == SpeedLines::kLines, c.all) << c.share;
  }
  const float ahead = lines->line(1)->transform()->localPosition().z;
  engine.Frame();
  EXPECT_LT(lines->line(1)->transform()->localPosition().z, ahead);
  // Five frames at different speeds have run by now, and the child count shows that lines are
  // reused when they show again.
  EXPECT_EQ(lines->gameObject()->transform()->childCount(), SpeedLines::kLines) << "made once";
  body->velocity = {0, 0, 0};
  engine.Frame();
  EXPECT_EQ(lines->shown(), 0);
}

}  // namespace
