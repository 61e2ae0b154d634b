/*
 * Runs a bike with a rider component through engine frames and checks its throttle, brake,
 * steering, lean, parking, resets and guide arrow. The fixture builds a fresh bike for each test;
 * input then arrives through the rider's own button methods or as events posted to Input, and
 * results are read from the rider's getters, the Rigidbody or the transforms. A posted key or
 * gamepad value is given a frame before it is checked, whereas analogue steering, the use flags
 * and hidden controls show in the getters at once. Tests that loop over cases reuse one bike, so
 * input left held would leak into the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/kits/BikeModel.h"
#include "platform/kits/KitFixture.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

using kittest::AngleGap;
using kittest::Distance;

// The player's bike as the gameplay scene builds it: body, guide arrow,
// leaning frame, the on-screen controls elsewhere in the scene.
class MotorbikeControllerTest : public kittest::KitFixture {
 protected:
  // The arrow and the frame are children of the bike, so both inherit its rotation: the arrow has
  // to counter it to keep pointing in a world direction, and the lean can be read as the frame's
  // local z angle. The controls stand outside the bike, so a test can hide them without touching
  // it.
  MotorbikeControllerTest() {
    bike = GameObject::Create("Bike");
    body = bike->AddComponent<Rigidbody>();
    body->drag = 0.05f;
    arrow = At("GuideArrow", {0, 1.5f, 0}, bike);
    frame = At("Frame", {0, 0, 0}, bike);
    controls = GameObject::Create("ControlBtns");
    rider = bike->AddComponent<MotorbikeController>();
    rider->guideArrow = arrow;
    rider->leanPivot = frame->transform();
    rider->controls = controls;
  }

  GameObject* bike;
  Rigidbody* body;
  GameObject* arrow;
  GameObject* frame;
  GameObject* controls;
  MotorbikeController* rider;
};

TEST_F(MotorbikeControllerTest, TheGuideArrowPointsAtTheTargetAndHidesWithoutOne) {
  engine.Frame();
  EXPECT_FALSE(arrow->activeSelf());  // no target yet

  GameObject* shop = At("Shop", {10, 0, 10});
  rider->target = shop->transform();
  engine.Frame();
  EXPECT_TRUE(arrow->activeSelf());
  EXPECT_LT(Distance(arrow->transform()->forward(), glm::normalize(Vector3(10, 0, 10))), 1e-4f);

  // Seen from the bike at the origin, the shop at (-5, 30, 0) lies along (-1, 0, 0) once its
  // height is dropped, and that is the world direction expected whatever the bike's yaw.
  shop->transform()->SetPosition({-5, 30, 0});    // height does not tip the arrow
  bike->transform()->SetEulerAngles({0, 90, 0});  // nor does the bike turning under it
  engine.Frame();
  EXPECT_LT(Distance(arrow->transform()->forward(), {-1, 0, 0}), 1e-4f);

  rider->target = nullptr;
  engine.Frame();
  EXPECT_FALSE(arrow->activeSelf());

  rider->target = shop->transform();
  engine.Frame();
  EXPECT_TRUE(arrow->activeSelf());
  // The test leaves rider->target set, so the arrow can hide only if the rider notices that the
  // object behind it is gone.
  Destroy(shop);  // a destroyed target reads as none
  Frames(2);
  EXPECT_FALSE(arrow->activeSelf());
}

// The two ways a bike is held parked, each tried with both kinds of throttle.
struct ParkedCase {
  const char* name;
  bool kinematic;  // else drag 1000
  bool keyboard;   // else the on-screen button
};

TEST_F(MotorbikeControllerTest, AParkedBikeDrivesOnAtTheFirstThrottleOnceTheControlsAreBack) {
  const ParkedCase cases[] = {
      {"kinematic, button", true, false},
      {"kinematic, keyboard", true, true},
      {"drag 1000, button", false, false},
      {"drag 1000, keyboard", false, true},
  };
  for (const auto& c : cases) {
    // Both properties are set in every case because the body is reused: the kinematic cases get a
    // normal drag and the drag cases a non-kinematic body, so just one of the two parks the bike.
    body->isKinematic = c.kinematic;
    body->drag = c.kinematic ? 0.05f : 1000.0f;
    controls->SetActive(false);  // a sequence is running
    auto press = [&] {
      if (c.keyboard)
        Input::PostKeyDown(KeyCode::W);
      else
        rider->Accelerate(true);
    };
    // Lets go of both inputs, whichever one the case pressed.
    auto release = [&] {
      Input::PostKeyUp(KeyCode::W);
      rider->Accelerate(false);
    };
    press();
    Frames(3);
    EXPECT_TRUE(rider->IsParked()) << c.name;
    // This bites in the button cases, where Accelerate(true) had set the flag; the keyboard cases
    // never set it.
    EXPECT_FALSE(rider->throttleInput) << c.name;  // a hidden button is let go of
    // Without letting go here, a W still held would unpark the bike as soon as the controls show,
    // and the check for no throttle yet would fail.
    release();

    controls->SetActive(true);
    Frames(2);
    EXPECT_TRUE(rider->IsParked()) << c.name << ": shown, but no throttle yet";
    press();
    engine.Frame();
    EXPECT_FALSE(rider->IsParked()) << c.name;
    EXPECT_FALSE(body->isKinematic) << c.name;
    EXPECT_FLOAT_EQ(body->drag, rider->normalDrag) << c.name;
    release();
    engine.Frame();
  }
}

TEST_F(MotorbikeControllerTest, TheCustomersHardBrakeIsNotParking) {
  // A drag of 50 has to count as riding although 1000 counts as parked. Were it taken for parking,
  // the held throttle would unpark the bike and put normalDrag in place of the 50.
  body->drag = 50;  // entering a customer's volume
  rider->Accelerate(true);
  Frames(3);
  EXPECT_FALSE(rider->IsParked());
  EXPECT_EQ(body->drag, 50.0f);
}

TEST_F(MotorbikeControllerTest, WithoutAControlsObjectThrottleAloneUnparks) {
  // With no controls object to look at, the rider must behave as if the controls were showing.
  rider->controls = nullptr;
  body->isKinematic = true;
  rider->Accelerate(true);
  engine.Frame();
  EXPECT_FALSE(body->isKinematic);
}

TEST_F(MotorbikeControllerTest, InputsComeFromButtonsAndKeysAndOnlyWhileTheControlsShow) {
  rider->Steer(0.5f);
  Input::PostKeyDown(KeyCode::D);
  // 30 frames are half a second, longer than the ramp to full lock takes. The key then gives 1 and
  // the slider 0.5, and their sum of 1.5 is clamped to 1.
  Frames(30);                             // the key's steering ramps in
  EXPECT_EQ(rider->SteerAmount(), 1.0f);  // together, clamped
  // No frame runs before the next check: the analogue part changes at once while the key's ramp
  // stays at 1, so -0.5 + 1 gives 0.5.
  rider->Steer(-0.5f);
  EXPECT_EQ(rider->SteerAmount(), 0.5f);
  rider->Steer(-3);
  EXPECT_EQ(rider->steerInput, -1.0f);
  // NaN would pass through an ordinary clamp and spoil every later sum, so it has to be stored as
  // 0.
  rider->Steer(NAN);
  EXPECT_EQ(rider->steerInput, 0.0f);
  Input::PostKeyDown(KeyCode::DownArrow);
  engine.Frame();
  EXPECT_TRUE(rider->BrakeHeld());
  rider->useKeyboard = false;
  EXPECT_FALSE(rider->BrakeHeld());
  // The NaN left steerInput at 0, so D was the only steering remaining and switching the keyboard
  // off brings the total to 0.
  EXPECT_EQ(rider->SteerAmount(), 0.0f);
  rider->useKeyboard = true;
  controls->SetActive(false);
  EXPECT_FALSE(rider->BrakeHeld());
  EXPECT_EQ(rider->SteerAmount(), 0.0f);
}

// Seconds of 60 Hz frames until the steering reads `goal`; -1 if not in 2 s.
float SecondsUntilSteer(Engine& engine, const MotorbikeController& rider, float goal, float& biggestStep) {
  // Starting from the present amount makes the first frame's change count towards biggestStep,
  // which only grows: a caller measuring a second ramp must set it back to 0 first.
  float last = rider.SteerAmount();
  for (int frame = 1; frame <= 120; ++frame) {
    engine.Frame();
    biggestStep = std::max(biggestStep, std::abs(rider.SteerAmount() - last));
    last = rider.SteerAmount();
    // The exact comparison relies on the ramp landing on its goal instead of stepping over it or
    // creeping towards it.
    if (last == goal) return static_cast<float>(frame) / 60;
  }
  return -1;
}

// Keys, the D-pad (it arrives as the arrows) and the < > buttons are all or
// nothing: the steering ramps to full lock and recentres a little faster.
TEST_F(MotorbikeControllerTest, KeysAndButtonsRampTheSteeringInAndOut) {
  // `lock` is the full steering the input leads to. Multiplying by it turns movement to either
  // side into a positive number, so one check serves left and right.
  const struct {
    const char* name;
    std::function<void(bool)> hold;
    float lock;
  } cases[] = {
      {"A", [](bool down) { down ? Input::PostKeyDown(KeyCode::A) : Input::PostKeyUp(KeyCode::A); }, -1},
      {"right arrow",
       [](bool down) { down ? Input::PostKeyDown(KeyCode::RightArrow) : Input::PostKeyUp(KeyCode::RightArrow); }, 1},
      {"< button", [this](bool down) { rider->SteerWithButton(down ? -1.0f : 0.0f); }, -1},
      {"> button", [this](bool down) { rider->SteerWithButton(down ? 1.0f : 0.0f); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.hold(true);
    engine.Frame();
    EXPECT_GT(rider->SteerAmount() * c.lock, 0) << "answers at once";
    EXPECT_LT(std::abs(rider->SteerAmount()), 0.1f) << "but not at full lock";
    float step = 0;
    // One frame of the ramp has already run above, hence the extra 1/60. The limits allow 15 to 21
    // frames, or steps of about 0.048 to 0.067, which is why the first frame stays under 0.1. A
    // ramp that never arrives returns -1 and fails the lower limit.
    const float toLock = SecondsUntilSteer(engine, *rider, c.lock, step) + 1.0f / 60;
    EXPECT_GE(toLock, 0.25f);
    EXPECT_LE(toLock, 0.35f);
    EXPECT_LE(step, rider->steerRampRate / 60 + 1e-5f) << "smoothly";
    c.hold(false);
    step = 0;
    // The return may take 9 to 12 frames, fewer than the shortest ramp out.
    const float toCentre = SecondsUntilSteer(engine, *rider, 0, step);
    EXPECT_GE(toCentre, 0.15f);
    EXPECT_LE(toCentre, 0.2f);
    EXPECT_LE(step, rider->steerReturnRate / 60 + 1e-5f);
  }
}

TEST_F(MotorbikeControllerTest, TurningTheOtherWayPassesThroughTheCentre) {
  rider->SteerWithButton(1);
  Frames(30);
  rider->SteerWithButton(-1);
  float step = 0;
  // Reaching 0 exactly means the ramp halts at the centre for a frame; if it stepped across, the
  // helper would run on and return -1.
  EXPECT_GT(SecondsUntilSteer(engine, *rider, 0, step), 0) << "back to the centre first";
  EXPECT_GT(SecondsUntilSteer(engine, *rider, -1, step), 0.25f) << "then over to the other lock";
  EXPECT_EQ(rider->steerButtonInput, -1);
  rider->SteerWithButton(0.3f);  // a button has no half measures
  EXPECT_EQ(rider->steerButtonInput, 1);
  rider->SteerWithButton(NAN);
  EXPECT_EQ(rider->steerButtonInput, 0);
}

// The stick and the steering slider are analogue: the thumb already
// steers smoothly, so they count at once.
TEST_F(MotorbikeControllerTest, AnalogueSteeringAndRatesOfZeroAreDirect) {
  // Read without a frame in between, so any ramp on this path would show as 0 here.
  rider->Steer(-0.7f);
  EXPECT_FLOAT_EQ(rider->SteerAmount(), -0.7f);
  rider->Steer(0);
  Input::PostGamepadAxis(GamepadAxis::LeftX, 0.9f);
  engine.Frame();
  EXPECT_FLOAT_EQ(rider->SteerAmount(), 0.9f);
  Input::PostGamepadAxis(GamepadAxis::LeftX, 0);
  // A rate of 0 means no ramp at all, not a ramp that never moves: the key has to give full lock,
  // and its release the centre, within one frame.
  rider->steerRampRate = 0;
  rider->steerReturnRate = 0;
  Input::PostKeyDown(KeyCode::LeftArrow);
  engine.Frame();
  EXPECT_FLOAT_EQ(rider->SteerAmount(), -1);
  Input::PostKeyUp(KeyCode::LeftArrow);
  engine.Frame();
  EXPECT_FLOAT_EQ(rider->SteerAmount(), 0);
}

// Hidden controls cannot be let go of: a ramp held through them starts from
// the centre when they are back.
TEST_F(MotorbikeControllerTest, HidingTheControlsCentresTheSteering) {
  rider->SteerWithButton(1);
  Input::PostKeyDown(KeyCode::D);
  Frames(30);
  controls->SetActive(false);
  engine.Frame();
  // The button's input is cleared, but the D key is still down in Input and only its ramp is
  // reset. The steering that comes back below is therefore the key's alone, starting again from 0
  // and not from the full lock it had reached.
  EXPECT_EQ(rider->steerButtonInput, 0);
  EXPECT_EQ(rider->RampedButtonSteer(), 0);
  EXPECT_EQ(rider->RampedKeySteer(), 0);
  controls->SetActive(true);
  engine.Frame();
  EXPECT_GT(rider->SteerAmount(), 0) << "the key still held ramps in again";
  EXPECT_LT(rider->SteerAmount(), 0.1f);
}

TEST_F(MotorbikeControllerTest, DownSAndSpaceBrakeWhileTheControlsShow) {
  for (KeyCode key : {KeyCode::DownArrow, KeyCode::S, KeyCode::Space}) {
    Input::PostKeyDown(key);
    engine.Frame();
    EXPECT_TRUE(rider->BrakeHeld()) << static_cast<int>(key);
    EXPECT_FALSE(rider->ThrottleHeld());
    // No frame runs while the controls are hidden, so BrakeHeld itself must look at them on each
    // call.
    controls->SetActive(false);
    EXPECT_FALSE(rider->BrakeHeld()) << static_cast<int>(key);
    controls->SetActive(true);
    Input::PostKeyUp(key);
    engine.Frame();
    EXPECT_FALSE(rider->BrakeHeld()) << static_cast<int>(key);
  }
}

TEST_F(MotorbikeControllerTest, AGamepadRidesBrakesSteersAndResets) {
  struct Case {
    const char* name;
    std::function<void()> press;
    bool throttle, brake;
    float steer;
  };
  // The values bracket the thresholds: a trigger counts as pressed somewhere between 0.3 and 0.8,
  // and the stick's dead zone ends between 0.1 and 0.6. Past the dead zone the stick's value comes
  // through unscaled, so -0.6 stays -0.6.
  const Case cases[] = {
      {"right trigger", [] { Input::PostGamepadAxis(GamepadAxis::RightTrigger, 0.8f); }, true, false, 0},
      {"a light trigger touch", [] { Input::PostGamepadAxis(GamepadAxis::RightTrigger, 0.3f); }, false, false, 0},
      {"bottom button", [] { Input::PostGamepadButton(GamepadButton::South, true); }, true, false, 0},
      {"left trigger", [] { Input::PostGamepadAxis(GamepadAxis::LeftTrigger, 1.0f); }, false, true, 0},
      {"stick left", [] { Input::PostGamepadAxis(GamepadAxis::LeftX, -0.6f); }, false, false, -0.6f},
      {"stick resting off-centre", [] { Input::PostGamepadAxis(GamepadAxis::LeftX, 0.1f); }, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.press();
    engine.Frame();
    EXPECT_EQ(rider->ThrottleHeld(), c.throttle);
    EXPECT_EQ(rider->BrakeHeld(), c.brake);
    EXPECT_FLOAT_EQ(rider->SteerAmount(), c.steer);
    rider->useGamepad = false;
    EXPECT_FALSE(rider->ThrottleHeld() || rider->BrakeHeld());
    rider->useGamepad = true;
    // Let go of everything for the next case.
    for (auto axis : {GamepadAxis::LeftX, GamepadAxis::LeftTrigger, GamepadAxis::RightTrigger})
      Input::PostGamepadAxis(axis, 0);
    Input::PostGamepadButton(GamepadButton::South, false);
    // Lets the rider see everything released; otherwise a trigger held from one case would still
    // count in the next.
    engine.Frame();
  }
}

TEST_F(MotorbikeControllerTest, TheDriveFollowsThrottleBrakeAndCoasting) {
  rider->topSpeed = 20;
  rider->acceleration = 6;
  const float step = 0.02f;
  // The expected figures are accelerations, limited so that one step never overshoots. At 19.95
  // with throttle, (20 - 19.95) / 0.02 gives 2.5 instead of 6; braking at 0.1 gives -0.1 / 0.02 =
  // -5 instead of -14; coasting at 0.01 gives -0.5 instead of -1.5. The 14, 3 and 1.5 come from
  // the rider's own defaults, so changing those changes this table.
  const struct {
    bool throttle, brake;
    float v, expected;
  } cases[] = {
      {true, false, 0, 6},       {true, false, 19.95f, 2.5f},  // the last bit only up to top speed
      {true, false, 20, 0},      {true, false, 25, -14},       // downhill: held back
      {true, false, -3, 6},      {false, true, 10, -14},       {false, true, 0.1f, -5},  // stops, not beyond
      {false, true, 0, -3},      {false, true, -4, 0},  // rolls back to the reverse speed
      {false, false, 10, -1.5f}, {false, false, 0.01f, -0.5f}, {false, false, -10, 1.5f},
      {true, true, 10, -14},  // the brake wins
  };
  for (const auto& c : cases) {
    rider->Accelerate(c.throttle);
    rider->Brake(c.brake);
    EXPECT_NEAR(rider->DriveAcceleration(c.v, step), c.expected, 1e-3f)
        << "throttle " << c.throttle << " brake " << c.brake << " at " << c.v;
  }
}

TEST_F(MotorbikeControllerTest, SteeringAndLeanGrowWithSpeed) {
  rider->handling = 80;
  rider->steerFullSpeed = 4;
  rider->maxLean = 30;
  rider->topSpeed = 20;
  rider->Steer(1);
  // Yaw grows up to steerFullSpeed: 80 * 2 / 4 = 40 at speed 2, then stays at 80, and turns round
  // when rolling backwards. Lean grows up to topSpeed by the size of the speed alone: 30 * 10 / 20
  // = 15 both at 10 and at -10, and no more than 30 beyond 20.
  const struct {
    float v, yaw, lean;
  } cases[] = {{0, 0, 0}, {2, 40, -3}, {10, 80, -15}, {20, 80, -30}, {40, 80, -30}, {-10, -80, -15}};
  for (const auto& c : cases) {
    EXPECT_NEAR(rider->YawRate(c.v), c.yaw, 1e-3f) << c.v;
    EXPECT_NEAR(rider->TargetLean(c.v), c.lean, 1e-3f) << c.v;
  }
  rider->Steer(-1);
  EXPECT_NEAR(rider->TargetLean(10), 15, 1e-3f);  // left leans the other way
}

TEST_F(MotorbikeControllerTest, TheFrameLeansIntoTheTurn) {
  rider->topSpeed = 20;
  rider->maxLean = 30;
  body->velocity = {0, 0, 10};  // riding straight on at half the top speed
  rider->Steer(1);
  // The lean eases towards its target over frames, so two seconds are allowed for it to settle.
  Frames(120);
  EXPECT_NEAR(rider->currentLean(), -15, 0.1f);
  // Compared as angles because the same lean may be read back as 345 instead of -15.
  EXPECT_LT(AngleGap(frame->transform()->localEulerAngles().z, -15), 0.1f);
  rider->Steer(0);
  Frames(120);
  EXPECT_NEAR(rider->currentLean(), 0, 0.1f);
}

TEST_F(MotorbikeControllerTest, TheBodyIsKeptUpright) {
  engine.Frame();
  // The fixture sets no constraints, so these come from the rider. Yaw must stay free or the bike
  // could not steer.
  EXPECT_TRUE(body->constraints & RigidbodyConstraints::FreezeRotationX);
  EXPECT_TRUE(body->constraints & RigidbodyConstraints::FreezeRotationZ);
  EXPECT_FALSE(body->constraints & RigidbodyConstraints::FreezeRotationY);
}

TEST_F(MotorbikeControllerTest, ResetPutsTheBikeUprightOnTheNearestRoadPoint) {
  for (const Vector3& p : {Vector3(100, 0, 0), Vector3(5, 0, 5), Vector3(-50, 0, 0)})
    rider->roadPoints.push_back(At("RoadPoint", p)->transform());
  rider->roadPoints.push_back(nullptr);  // a missing entry is skipped
  // From here (5, 0, 5) is about 3.3 m away and the other points more than 50 m. The pitch of 40
  // and the roll of 25 must go while the yaw of 90 stays.
  bike->transform()->SetPosition({6, 3, 4});
  bike->transform()->SetEulerAngles({40, 90, 25});  // fallen over
  body->velocity = {3, 1, 0};
  body->angularVelocity = {1, 0, 2};
  body->isKinematic = true;
  // Called directly with no frame after it, so all of the checks below hold as soon as it returns,
  // including the release from the kinematic hold.
  rider->ResetBike();
  EXPECT_LT(Distance(bike->transform()->position(), {5, rider->resetHeight, 5}), 1e-4f);
  const Vector3 euler = bike->transform()->eulerAngles();
  EXPECT_LT(AngleGap(euler.x, 0), 1e-3f);
  EXPECT_LT(AngleGap(euler.y, 90), 1e-3f);  // still facing the way it faced
  EXPECT_LT(AngleGap(euler.z, 0), 1e-3f);
  EXPECT_EQ(body->velocity, Vector3(0, 0, 0));
  EXPECT_EQ(body->angularVelocity, Vector3(0, 0, 0));
  EXPECT_FALSE(rider->IsParked());
}

TEST_F(MotorbikeControllerTest, ResetWithoutRoadPointsStandsTheBikeUpWhereItIs) {
  bike->transform()->SetPosition({6, 3, 4});
  bike->transform()->SetEulerAngles({0, 0, 80});
  Input::PostKeyDown(KeyCode::R);  // the keyboard's reset
  engine.Frame();
  // The height stays 3: resetHeight is not applied when there is no road point to stand on.
  EXPECT_LT(Distance(bike->transform()->position(), {6, 3, 4}), 1e-4f);
  EXPECT_LT(AngleGap(bike->transform()->eulerAngles().z, 0), 1e-3f);
  // Counted before the second reset, so it covers the keyboard's one alone.
  EXPECT_EQ(log->CountContaining("ResetBike: no road points"), 1);

  bike->transform()->SetEulerAngles({0, 0, 80});
  Input::PostGamepadButton(GamepadButton::North, true);  // the gamepad's reset
  engine.Frame();
  EXPECT_LT(AngleGap(bike->transform()->eulerAngles().z, 0), 1e-3f);
}

TEST_F(MotorbikeControllerTest, EachGarageBikeHasItsOwnFigures) {
  // Holds the previous model's top speed, so each bike must be strictly faster than the one before
  // it.
  float slower = 0;
  for (int number = 1; number <= BikeModel::kCount; ++number) {
    rider->SetBikeModel(number);
    const BikeModel& model = BikeModel::Number(number);
    EXPECT_EQ(rider->modelName, model.name);
    EXPECT_EQ(rider->topSpeed, model.topSpeed);
    EXPECT_EQ(rider->acceleration, model.acceleration);
    EXPECT_EQ(rider->handling, model.handling);
    EXPECT_GT(model.topSpeed, slower) << "bike " << number << " costs more, so it is faster";
    slower = model.topSpeed;
  }
  // Counts on 6 lying past BikeModel::kCount: an unknown number falls back to the first model and
  // is logged. Adding a sixth bike means choosing another number here.
  rider->SetBikeModel(6);
  EXPECT_EQ(rider->modelName, BikeModel::Number(1).name);
  EXPECT_EQ(log->CountContaining("there is no bike 6"), 1);
}

}  // namespace
}  // namespace engine
