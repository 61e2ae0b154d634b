// The player's motorbike: throttle, brake and steering drive its rigid body
// with forces; the body is kept upright by freezing its roll and pitch, and a
// child pivot leans into turns the faster the bike goes. The body rides on its
// wheels: a ray down from its origin finds the road and the controller holds
// the origin rideHeight above it, so give the bike a solid collider whose
// bottom stays above the road (it must not drag on it) and the origin at the
// height of the wheels' hubs or so. Off the road (in the air) it only falls.
// Inputs come from the on-screen buttons (the fields and operations below),
// the keyboard (arrows or WASD, Space brakes too, R resets) and a game
// controller; they count only while the driving controls are shown. Keys and
// the < > buttons steer through a ramp (full lock takes a moment, letting go
// centres a little faster); the stick and the slider steer directly. A guide
// arrow points at `target`. The trigger sequences leave the bike "parked"
// (kinematic, or drag at `parkedDrag`); the first throttle once the controls
// are shown again lets it drive on.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/kits/BikeModel.h"

namespace engine {

class GameObject;
class Rigidbody;
class Transform;

class MotorbikeController : public Component {
 public:
  // --- The bike; SetBikeModel fills the first four from the garage's figures.
  std::string modelName = BikeModel::Number(1).name;
  float topSpeed = BikeModel::Number(1).topSpeed;          // metres per second
  float acceleration = BikeModel::Number(1).acceleration;  // m/s² at full throttle
  float handling = BikeModel::Number(1).handling;          // degrees of yaw per second at full steering
  float brakeDeceleration = 14.0f;                         // m/s²
  float reverseSpeed = 4.0f;                               // braking from a standstill rolls back up to this
  float coastDeceleration = 1.5f;                          // m/s² with neither throttle nor brake
  float steerFullSpeed = 4.0f;                             // below this speed steering turns less (none at rest)
  float maxLean = 30.0f;                                   // degrees at full steering and top speed
  float grip = 0.9f;                                       // share of sideways slip taken out each fixed step
  float normalDrag = 0.05f;                                // the body's drag while riding
  float parkedDrag = 1000.0f;                              // a drag this high means a sequence parked the bike
  float rideHeight = 0.6f;                                 // origin above the road, standing on the wheels
  float suspensionReach = 0.4f;                            // the wheels still touch this far below rideHeight
  // Per second a held key or button moves the steering towards full lock
  // (about 0.3 s from centre), and it recentres once let go of (about 0.17 s).
  // 0 or less: at once.
  float steerRampRate = 3.5f;
  float steerReturnRate = 6.0f;

  // --- Inputs. The on-screen buttons set these (or call the operations).
  bool throttleInput = false;
  bool brakeInput = false;
  float steerInput = 0;        // -1 full left .. 1 full right, analogue (the slider): taken as it is
  float steerButtonInput = 0;  // the < > buttons held: -1, 0 or 1, ramped
  bool useKeyboard = true;
  // Right trigger or the bottom face button rides, left trigger or the left
  // face button brakes, the left stick steers, the top face button resets.
  bool useGamepad = true;
  void Accelerate(bool pressed) { throttleInput = pressed; }
  void Brake(bool pressed) { brakeInput = pressed; }
  void Steer(float amount);               // clamped to -1..1
  void SteerWithButton(float direction);  // its sign: -1 left, 1 right, 0 let go

  // --- Scene references.
  Ref<Transform> target;                   // where the guide arrow points; none hides it
  Ref<GameObject> guideArrow;              // a child object turned towards target
  Ref<GameObject> controls;                // the on-screen driving controls; none counts as shown
  Ref<Transform> leanPivot;                // the child that leans (the rider and frame); optional
  std::vector<Ref<Transform>> roadPoints;  // where ResetBike may put the bike
  float resetHeight = 0.2f;                // above the road point

  // Bike number 1..5 (as "Selected_Car" counts); another number gets bike 1.
  void SetBikeModel(int number);
  void ApplyModel(const BikeModel& model);
  // Upright on the nearest road point, at rest, facing the way it faced
  // (level), and no longer parked. Without road points: upright where it is.
  void ResetBike();
  // How many times ResetBike ran: what hangs on the bike can tell it was put back.
  int resetCount() const { return resetCount_; }

  bool IsParked() const;
  bool ControlsShown() const;
  // Its controls are on screen and the clock runs: the arrows steer it, not
  // the menus' highlight.
  bool IsRidden() const;
  // Along the bike's level forward axis, metres per second; 0 without a body.
  float ForwardSpeed() const;
  float currentLean() const { return lean_; }
  // Whether the wheels touched the road at the last fixed step.
  bool grounded() const { return grounded_; }

  // The inputs as the bike sees them: on-screen and keyboard together, and
  // nothing while the controls are hidden.
  bool ThrottleHeld() const;
  bool BrakeHeld() const;
  float SteerAmount() const;
  // Where the ramps of the buttons and of the keys stand now, -1..1.
  float RampedButtonSteer() const { return buttonSteer_; }
  float RampedKeySteer() const { return keySteer_; }

  // The drive's rules, at forward speed v (m/s) for a fixed step of `step` s.
  float DriveAcceleration(float v, float step) const;  // m/s² along forward
  float YawRate(float v) const;                        // degrees per second, + turns right
  float TargetLean(float v) const;                     // degrees about forward, + leans left

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void ReleaseHiddenButtons();
  // Holds the body up on its wheels; false while no road is within reach.
  bool RideOnWheels(float step);
  void Unpark();
  void Drive(float step);
  void LeanInto(float seconds);
  void RampSteering(float seconds);
  float RampTowards(float from, float to, float seconds) const;
  void TurnGuideArrow();
  Transform* NearestRoadPoint(const Vector3& from) const;

  Ref<Rigidbody> body_;
  float lean_ = 0;
  float buttonSteer_ = 0;
  float keySteer_ = 0;
  bool grounded_ = false;
  int resetCount_ = 0;
  Quaternion pivotRest_ = glm::identity<Quaternion>();
};

}  // namespace engine
