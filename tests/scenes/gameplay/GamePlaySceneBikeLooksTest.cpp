// The player's bike as it moves: the wheels roll with its speed, the bars
// turn with the steering, the model leans into turns, and a hard crash
// throws the rider off as a jointed figure that a reset puts back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/BikeMotion.h"
#include "gameplay/RiderRagdoll.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/gameplay/GamePlaySceneFixture.h"
#include "scenes/gameplay/PlayerBikes.h"

namespace gameplay_scene_test {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kTau = 6.2831853f;

// Every T in object and below it, hidden parts included.
template <typename T>
void Collect(const GameObject* object, std::vector<T*>& found) {
  // Depth first: an object's own components come before its children's. The list is added to and
  // never cleared, so one list gathers the whole tree.
  for (T* c : object->GetComponents<T>()) found.push_back(c);
  for (const GameObject* child : object->children()) Collect(child, found);
}
template <typename T>
std::vector<T*> AllBelow(const GameObject* object) {
  std::vector<T*> found;
  Collect(object, found);
  return found;
}

// The turn about `axis` of a rotation that turns about that axis alone, degrees.
float TurnAbout(const engine::Quaternion& q, const Vector3& axis) {
  // glm gives the angle without a sign and puts the direction into the axis: a turn of -30 degrees
  // about y reads as 30 about (0, -1, 0). The dot product is then below zero, which gives -30
  // back.
  const float angle = glm::degrees(glm::angle(q));
  const Vector3 along = glm::axis(q);
  return glm::dot(along, axis) < 0 ? -angle : angle;
}

// A turn about x, degrees in (-180, 180]: where it takes the up axis.
float RollOf(const engine::Quaternion& q) {
  // A turn by a about x takes up to (0, cos a, sin a), so atan2(z, y) gives a back: at 90 degrees
  // up lands on +z and atan2(1, 0) is 90.
  const Vector3 up = q * Vector3(0, 1, 0);
  return glm::degrees(std::atan2(up.z, up.y));
}

// How far the wheel rolled in one frame, radians in (-pi, pi].
float RollInOneFrame(engine::Engine& engine, const BikeMotion& motion) {
  const float before = motion.wheelAngle();
  engine.Frame();
  // Folds the difference so that a wrap of wheelAngle does not look like a jump. From 6.2 to 0.1
  // the difference is -6.1; adding 9.42 gives 3.32, fmod leaves it, and taking off 3.14 leaves
  // 0.18, the small step forwards. This holds only while a frame rolls less than half a turn.
  float step = std::fmod(motion.wheelAngle() - before + kTau * 1.5f, kTau) - kTau * 0.5f;
  return step;
}

TEST_F(GamePlaySceneTest, TheWheelsRollWithTheBikesSpeedAndStandStillWithIt) {
  Load();
  auto* motion = Bike()->GetComponent<BikeMotion>();
  ASSERT_TRUE(motion && motion->frontSpin && motion->rearSpin);
  Run(0.5);
  EXPECT_NEAR(RollInOneFrame(engine, *motion), 0, 1e-3f) << "at rest";
  Controller()->Accelerate(true);
  Run(2.0);
  const float speed = Controller()->ForwardSpeed();
  ASSERT_GT(speed, 5.0f);
  const float roll = RollInOneFrame(engine, *motion);
  // Speed over radius is radians a second, and Run counts 60 frames to a second: 6 on a radius of
  // 0.3 is 20 a second, or 0.33 a frame. The tolerance is a share of the measured roll, so a wheel
  // turning backwards makes it negative and fails.
  EXPECT_NEAR(roll, speed / motion->wheelRadius / 60, 0.1f * roll) << "rolling without slip";
  // RollOf answers within half a turn either way, so the total angle is brought into the same
  // range first: 5 radians becomes -1.28, or about -73.5 degrees.
  EXPECT_NEAR(RollOf(motion->rearSpin->localRotation()), glm::degrees(std::remainder(motion->wheelAngle(), kTau)), 0.5f)
      << "the wheel turns about its axle by the angle rolled";
  Controller()->Accelerate(false);
  Controller()->Brake(true);
  Run(3.0);  // stopped, then rolling back
  EXPECT_LT(Controller()->ForwardSpeed(), 0);
  EXPECT_LT(RollInOneFrame(engine, *motion), 0) << "backwards";
}

TEST_F(GamePlaySceneTest, TheBarsAndTheFrontWheelTurnWithTheSteeringUpToFullLock) {
  Load();
  auto* motion = Bike()->GetComponent<BikeMotion>();
  ASSERT_TRUE(motion && motion->handlebar && motion->frontSteer);
  Controller()->Accelerate(true);
  Run(1.0);
  // Goes from lock to lock and then back to straight, so the half second must be enough for the
  // longest swing, not just for a turn from the centre.
  for (float steer : {1.0f, -1.0f, 0.0f}) {
    SCOPED_TRACE(steer);
    Controller()->Steer(steer);
    Run(0.5);
    EXPECT_NEAR(motion->steerAngle(), steer * BikeMotion::kMaxSteerDegrees, 0.5f);
    // Steering right turns the front clockwise seen from above: about -y.
    EXPECT_NEAR(TurnAbout(motion->frontSteer->localRotation(), {0, 1, 0}), -motion->steerAngle(), 0.5f);
  }
  EXPECT_FLOAT_EQ(BikeMotion::SteerDegrees(5), BikeMotion::kMaxSteerDegrees) << "never past full lock";
  // NaN fails every ordered comparison, so a plain clamp can pass it on into the rotation. It has
  // to come out as straight ahead.
  EXPECT_FLOAT_EQ(BikeMotion::SteerDegrees(NAN), 0);
}

TEST_F(GamePlaySceneTest, TheModelLeansIntoTurnsWithinTheBikesLimitWhileTheBodyStaysUpright) {
  Load();
  GameObject* model = Bike()->GetChild(scenes::kBikeModelChild);
  Controller()->Accelerate(true);
  Run(2.0);
  for (float steer : {1.0f, -1.0f}) {
    SCOPED_TRACE(steer);
    Controller()->Steer(steer);
    Run(1.5);
    const float lean = TurnAbout(model->transform()->localRotation(), {0, 0, 1});
    EXPECT_GT(std::abs(lean), 10.0f);
    EXPECT_LE(std::abs(lean), Controller()->maxLean + 0.01f);
    // The signs are opposite on both sides: steer 1 with a lean of -20 and steer -1 with a lean of
    // 20 both multiply to -20.
    EXPECT_LT(lean * steer, 0) << "steering right leans right: a turn about -z";
    EXPECT_NEAR(lean, Controller()->currentLean(), 0.01f);
    // An up.y of 0.99 is a tilt of about 8 degrees, less than the 10 the model must lean by, so
    // the lean cannot come from the body.
    EXPECT_GT(Bike()->transform()->up().y, 0.99f) << "only the look leans";
    // The model's origin lies rideHeight below the body's, at the road. Leaning about a higher
    // point would swing the tyres sideways.
    const Vector3 contact = model->transform()->position();
    EXPECT_NEAR(contact.y, Bike()->transform()->position().y - Controller()->rideHeight, 0.01f)
        << "about the tyres' contact with the road";
  }
}

// Starts each test riding, with the two figures of the rider at hand: the one in the saddle and
// the jointed one that takes its place in a crash. Crashes are made by HitAt, not by driving into
// something.
class RiderCrashTest : public GamePlaySceneTest {
 protected:
  void SetUp() override {
    Load();
    crash = Bike()->GetComponent<RiderRagdoll>();
    ASSERT_TRUE(crash && crash->seated && crash->thrown);
    seated = crash->seated.get();
    thrown = crash->thrown.get();
    // Carries a tag but no collider, so the physics cannot hit it by itself; it only serves as the
    // other object in HitAt.
    car = GameObject::Create("car");
    car->SetTag("Vehicle");
    Controller()->Accelerate(true);
    Run(1.0);
  }

  // Calls the collision handler directly, so a test sets the exact impact speed and object. Only
  // the object and the relative velocity are filled in.
  void HitAt(float speed, GameObject* what) {
    engine::Collision hit;
    hit.gameObject = what;
    hit.relativeVelocity = {0, 0, -speed};
    crash->OnCollisionEnter(hit);
  }

  // True only if every body is free to move and every collider is on. A single stiff part makes it
  // false, so a false answer does not say that all parts are stiff.
  bool Limp() const {
    for (auto* body : AllBelow<engine::Rigidbody>(thrown))
      if (body->isKinematic) return false;
    for (auto* collider : AllBelow<engine::Collider>(thrown))
      if (!collider->enabled()) return false;
    return true;
  }

  RiderRagdoll* crash = nullptr;
  GameObject* seated = nullptr;
  GameObject* thrown = nullptr;
  GameObject* car = nullptr;
};

TEST_F(RiderCrashTest, TheThrownRiderIsAJointedFigureThatWaitsHiddenAndStiff) {
  EXPECT_FALSE(thrown->activeSelf());
  EXPECT_EQ(thrown->parent(), Bike());
  int joints = 0;
  for (auto* joint : AllBelow<engine::Joint>(thrown)) {
    ++joints;
    EXPECT_EQ(joint->connectedBody.get(), thrown->GetComponent<engine::Rigidbody>()) << "tied to the torso";
  }
  EXPECT_EQ(joints, 5) << "head, arms and legs";
  for (auto* collider : AllBelow<engine::Collider>(thrown)) EXPECT_FALSE(collider->enabled());
}

TEST_F(RiderCrashTest, ALightKnockOrAnUntaggedThingLeavesTheRiderOn) {
  // Each hit fails one condition alone: the first has the right tag at half the speed, the second
  // has twice the speed without the tag.
  HitAt(RiderRagdoll::kCrashSpeed * 0.5f, car);
  GameObject* kerb = GameObject::Create("kerb");
  HitAt(RiderRagdoll::kCrashSpeed * 2, kerb);
  EXPECT_FALSE(crash->isThrown());
  EXPECT_TRUE(seated->activeSelf());
  EXPECT_FALSE(thrown->activeSelf());
}

TEST_F(RiderCrashTest, AHardCrashThrowsTheRiderOffAndAResetPutsThemBack) {
  // Read before the hit, while the rider is still in the saddle, to compare with where the thrown
  // figure starts.
  const Vector3 seatAt = seated->transform()->position();
  HitAt(RiderRagdoll::kCrashSpeed * 2, car);
  ASSERT_TRUE(crash->isThrown());
  EXPECT_FALSE(seated->activeSelf()) << "the rider in the saddle gives way";
  EXPECT_TRUE(thrown->activeInHierarchy());
  EXPECT_EQ(thrown->parent(), nullptr) << "flying free of the bike";
  EXPECT_TRUE(Limp());
  EXPECT_LT(glm::length(thrown->transform()->position() - seatAt), 1.0f) << "from over the saddle";
  Controller()->Accelerate(false);
  Run(1.0);
  EXPECT_TRUE(crash->isThrown());
  EXPECT_GT(glm::length(thrown->transform()->position() - Bike()->transform()->position()), 1.5f)
      << "thrown clear of the bike";

  Controller()->ResetBike();
  // A frame runs between the reset and the checks, so the rider's return need not happen inside
  // ResetBike itself.
  engine.Frame();
  EXPECT_FALSE(crash->isThrown());
  EXPECT_TRUE(seated->activeSelf()) << "back in the saddle";
  EXPECT_FALSE(thrown->activeSelf());
  EXPECT_EQ(thrown->parent(), Bike());
  EXPECT_FALSE(Limp());
  // Going back under the bike is not enough after a tumble: the pose relative to the bike has to
  // be restored as well.
  EXPECT_NEAR(thrown->transform()->localEulerAngles().x, 75, 0.1f) << "put away as it was built";

  // A second crash shows that the reset cleared the thrown state and left the figure ready for
  // use.
  HitAt(RiderRagdoll::kCrashSpeed * 2, car);
  EXPECT_TRUE(crash->isThrown()) << "and thrown again at the next crash";
}

TEST_F(RiderCrashTest, TheRiderIsBackAfterAWhileWithoutAReset) {
  HitAt(RiderRagdoll::kCrashSpeed * 2, car);
  // Looks on both sides of the limit: half a second before kBackAfter the rider is still off, and
  // a tenth of a second after it they are back.
  Run(RiderRagdoll::kBackAfter - 0.5);
  EXPECT_TRUE(crash->isThrown());
  Run(0.6);
  EXPECT_FALSE(crash->isThrown());
  EXPECT_TRUE(seated->activeSelf());
}

}  // namespace
}  // namespace gameplay_scene_test
