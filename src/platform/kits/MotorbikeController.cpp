/*
 * Turns button, keyboard and gamepad input into forces on a rigid body each fixed step, and into
 * the lean of a child pivot each frame. Update settles the input state first (hidden presses,
 * parking, reset, ramps), and ThrottleHeld, BrakeHeld and SteerAmount then feed both the lean and
 * the drive. FixedUpdate leaves a parked bike alone, probes for the road and drives only when the
 * wheels reach it. Awake must come first: it finds the body and records the rest pose that each
 * lean is built on.
 */
#include "platform/kits/MotorbikeController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/KinematicMotion.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UiNavigator.h"

namespace engine {

namespace {
constexpr float kAtRest = 0.05f;       // m/s: slower than this counts as standing
constexpr float kLeanResponse = 6.0f;  // per second: how fast the lean follows the steering
constexpr float kSettleRate = 10.0f;   // per second: how fast the suspension takes up a height error
constexpr float kMaxSettle = 5.0f;     // m/s: the fastest the suspension lifts or lowers the body

constexpr float kStickDeadZone = 0.15f;  // a resting stick never quite reads 0
constexpr float kTriggerPressed = 0.5f;

// Left and right held together cancel to 0.
float KeyboardSteer() {
  float steer = 0;
  if (Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A)) steer -= 1;
  if (Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D)) steer += 1;
  return steer;
}

bool KeyboardBrake() {
  return Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::Space);
}

float GamepadSteer() {
  const float stick = Input::GetGamepadAxis(GamepadAxis::LeftX);
  // Outside the dead zone the reading is passed on unscaled, so steering starts at 0.15 rather
  // than growing from 0.
  return std::abs(stick) < kStickDeadZone ? 0.0f : stick;
}

bool GamepadThrottle() {
  return Input::GetGamepadAxis(GamepadAxis::RightTrigger) >= kTriggerPressed ||
         Input::GetGamepadButton(GamepadButton::South);
}

bool GamepadBrake() {
  return Input::GetGamepadAxis(GamepadAxis::LeftTrigger) >= kTriggerPressed ||
         Input::GetGamepadButton(GamepadButton::West);
}
}  // namespace

void MotorbikeController::Steer(float amount) {
  // std::clamp lets NaN through, and it would go on into the yaw torque, so NaN counts as centred.
  steerInput = std::isnan(amount) ? 0.0f : std::clamp(amount, -1.0f, 1.0f);
}

void MotorbikeController::SteerWithButton(float direction) {
  // copysign would turn a 0 into a full 1, so letting go needs its own case.
  steerButtonInput = std::isnan(direction) || direction == 0 ? 0.0f : std::copysign(1.0f, direction);
}

void MotorbikeController::SetBikeModel(int number) {
  // This only warns; the number is passed on unchanged and BikeModel::Number picks the model.
  if (number < 1 || number > BikeModel::kCount)
    Debug::LogWarning("MotorbikeController.SetBikeModel: there is no bike " + std::to_string(number) +
                      "; riding bike 1");
  ApplyModel(BikeModel::Number(number));
}

void MotorbikeController::ApplyModel(const BikeModel& model) {
  modelName = model.name;
  topSpeed = model.topSpeed;
  acceleration = model.acceleration;
  handling = model.handling;
}

// Parking is read from the body, not stored, so whatever sets its drag or kinematic flag parks the
// bike. normalDrag must stay below parkedDrag, or Unpark would leave it parked.
bool MotorbikeController::IsParked() const {
  const Rigidbody* body = body_.get();
  return body && (body->isKinematic || body->drag >= parkedDrag);
}

bool MotorbikeController::ControlsShown() const {
  const GameObject* shown = controls.get();
  return !shown || shown->activeInHierarchy();
}

// Climbing and falling don't count, as the forward axis is flattened first.
float MotorbikeController::ForwardSpeed() const {
  const Rigidbody* body = body_.get();
  return body ? glm::dot(body->velocity, Flatten(transform()->forward())) : 0.0f;
}

bool MotorbikeController::ThrottleHeld() const {
  if (!ControlsShown()) return false;
  return throttleInput || (useKeyboard && (Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::W))) ||
         (useGamepad && GamepadThrottle());
}

bool MotorbikeController::BrakeHeld() const {
  if (!ControlsShown()) return false;
  return brakeInput || (useKeyboard && KeyboardBrake()) || (useGamepad && GamepadBrake());
}

// The sources add up before the clamp: a slider at 0.5 and a fully ramped right key give 1, while
// opposite ones cancel. The < > buttons enter through their ramp, not as the raw steerButtonInput.
float MotorbikeController::SteerAmount() const {
  if (!ControlsShown()) return 0;
  const float keys = useKeyboard ? keySteer_ : 0.0f;
  const float pad = useGamepad ? GamepadSteer() : 0.0f;
  return std::clamp(steerInput + buttonSteer_ + keys + pad, -1.0f, 1.0f);
}

// The brake wins over the throttle. Speed differences are divided by the step to get the
// acceleration that would close them in one step, so the limits below never overshoot their goal.
float MotorbikeController::DriveAcceleration(float v, float step) const {
  if (step <= 0) return 0;
  if (BrakeHeld()) {
    // At 0.1 m/s and a 0.02 s step this gives -5, which stops the bike exactly; at 10 m/s
    // brakeDeceleration is the limit.
    if (v > kAtRest) return -std::min(brakeDeceleration, v / step);
    const float reverseAcceleration = acceleration * 0.5f;
    // Reversing pulls at half the acceleration, and eases off if the bike already rolls back
    // faster than reverseSpeed.
    return std::clamp((-reverseSpeed - v) / step, -reverseAcceleration, reverseAcceleration);
  }
  // Above topSpeed, as after a change to a slower model, the lower bound lets this slow the bike
  // even with the throttle held.
  if (ThrottleHeld()) return std::clamp((topSpeed - v) / step, -brakeDeceleration, acceleration);
  // The last crawl is taken out in one step, so the bike comes to a full stop.
  if (std::abs(v) <= kAtRest) return -v / step;
  return (v > 0 ? -1.0f : 1.0f) * std::min(coastDeceleration, std::abs(v) / step);
}

float MotorbikeController::YawRate(float v) const {
  // With steerFullSpeed at 4, a bike at 2 m/s turns at half its handling; a steerFullSpeed of 0
  // gives full steering even at rest.
  const float bite = steerFullSpeed > 0 ? std::clamp(std::abs(v) / steerFullSpeed, 0.0f, 1.0f) : 1.0f;
  const float direction = v < 0 ? -1.0f : 1.0f;  // rolling back turns the other way, as a bike does
  return SteerAmount() * handling * bite * direction;
}

float MotorbikeController::TargetLean(float v) const {
  const float share = topSpeed > 0 ? std::clamp(std::abs(v) / topSpeed, 0.0f, 1.0f) : 0.0f;
  // The minus leans the bike into the turn: full right at half of topSpeed with maxLean 30 gives
  // -15 degrees.
  return -SteerAmount() * maxLean * share;
}

void MotorbikeController::Awake() {
  body_ = gameObject()->GetComponent<Rigidbody>();
  // The flags are added with |=, so constraints already set on the body stay.
  if (Rigidbody* body = body_.get())
    body->constraints |= RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
  if (Transform* pivot = leanPivot.get()) pivotRest_ = pivot->localRotation();
}

// A paused level leaves the arrows to its pause screen; the game pauses by
// all but stopping the clock (a time scale of 0.00001), not always at 0.
bool MotorbikeController::IsRidden() const {
  constexpr float kStoppedClock = 0.001f;
  return ControlsShown() && Time::timeScale() >= kStoppedClock;
}

void MotorbikeController::Update() {
  UiNavigator::SuspendNavigation(this, IsRidden());
  // This comes before the ramps, so a press on hidden controls cannot feed them.
  ReleaseHiddenButtons();
  if (IsParked() && ThrottleHeld()) Unpark();
  const bool resetAsked = (useKeyboard && Input::GetKeyDown(KeyCode::R)) ||
                          (useGamepad && Input::GetGamepadButtonDown(GamepadButton::North));
  if (resetAsked && ControlsShown()) ResetBike();
  // The ramps move before the lean, which reads this frame's steering through SteerAmount.
  RampSteering(Time::deltaTime());
  LeanInto(Time::deltaTime());
}

void MotorbikeController::FixedUpdate() {
  // Cleared first, so a parked bike or one without a body reports no ground contact.
  grounded_ = false;
  if (!body_ || IsParked()) return;
  const float step = Time::fixedDeltaTime();
  grounded_ = RideOnWheels(step);
  if (grounded_) Drive(step);
}

// Update renews the suspension of menu navigation with its current state, so a disabled bike has
// to withdraw it here.
void MotorbikeController::OnDisable() { UiNavigator::SuspendNavigation(this, false); }

void MotorbikeController::LateUpdate() { TurnGuideArrow(); }

// A hidden button cannot be let go of, so its press must not outlive it.
void MotorbikeController::ReleaseHiddenButtons() {
  if (ControlsShown()) return;
  throttleInput = false;
  brakeInput = false;
  steerInput = 0;
  steerButtonInput = 0;
  buttonSteer_ = 0;
  keySteer_ = 0;
}

// A key is all or nothing: full lock at once makes the bike twitch, so the
// steering follows a held key at a rate, and recentres faster when let go.
void MotorbikeController::RampSteering(float seconds) {
  if (seconds <= 0) return;
  buttonSteer_ = RampTowards(buttonSteer_, steerButtonInput, seconds);
  keySteer_ = RampTowards(keySteer_, useKeyboard && ControlsShown() ? KeyboardSteer() : 0.0f, seconds);
}

// Steering across the centre takes two stages: from 0.5 towards -1 it first returns to 0 at
// steerReturnRate, then goes on at steerRampRate. In 0.02 s at a return rate of 6, 0.5 becomes
// 0.38.
float MotorbikeController::RampTowards(float from, float to, float seconds) const {
  const bool recentring = to == 0 || from * to < 0;
  const float goal = recentring ? 0.0f : to;
  const float rate = recentring ? steerReturnRate : steerRampRate;
  const float stepBy = rate * seconds;
  if (rate <= 0 || std::abs(goal - from) <= stepBy) return goal;  // no rate: direct
  return from + std::copysign(stepBy, goal - from);
}

bool MotorbikeController::RideOnWheels(float step) {
  Rigidbody* body = body_.get();
  RaycastHit road;
  // The ray reaches 0.6 + 0.4 = 1 m down with the default figures; a hit on the bike's own body
  // counts as no road.
  if (!Physics::Raycast(transform()->position(), Vector3(0, -1, 0), road, rideHeight + suspensionReach) ||
      road.rigidbody == body)
    return false;
  // Riding 0.1 m too low asks for 1 m/s upwards; the cap takes over at an error of 0.5 m.
  const float settle = std::clamp((rideHeight - road.distance) * kSettleRate, -kMaxSettle, kMaxSettle);
  // Taking off the present vertical speed makes the change land on settle itself, so the body
  // doesn't bounce like a spring.
  float lift = settle - body->velocity.y;
  if (body->useGravity) lift -= Physics::gravity().y * step;  // the road carries the bike's weight
  body->AddForce(Vector3(0, lift, 0), ForceMode::VelocityChange);
  return true;
}

// The body must exist: Update gets here through IsParked, which is false without one, and
// ResetBike checks for itself.
void MotorbikeController::Unpark() {
  Rigidbody* body = body_.get();
  body->isKinematic = false;
  body->drag = normalDrag;
}

void MotorbikeController::Drive(float step) {
  Rigidbody* body = body_.get();
  const Vector3 forward = Flatten(transform()->forward());
  const Vector3 side = Flatten(transform()->right());
  const float v = glm::dot(body->velocity, forward);
  body->AddForce(forward * DriveAcceleration(v, step), ForceMode::Acceleration);
  // With a grip of 0.9, a sideways slip of 2 m/s is down to 0.2 after one step.
  body->AddForce(-side * (glm::dot(body->velocity, side) * grip), ForceMode::VelocityChange);
  const float yaw = glm::radians(YawRate(v));
  // Applying the difference as a velocity change sets the yaw rate outright, whatever the body's
  // inertia.
  body->AddTorque(Vector3(0, yaw - body->angularVelocity.y, 0), ForceMode::VelocityChange);
}

void MotorbikeController::LeanInto(float seconds) {
  Transform* pivot = leanPivot.get();
  if (!pivot || seconds <= 0) return;
  // The exponential makes the lean follow equally fast at any frame rate; a frame of 1/60 s closes
  // about 10% of the gap.
  const float follow = 1.0f - std::exp(-kLeanResponse * seconds);
  lean_ += (TargetLean(ForwardSpeed()) - lean_) * follow;
  // Built from the rest pose each time, so rounding errors don't pile up.
  pivot->SetLocalRotation(pivotRest_ * glm::angleAxis(glm::radians(lean_), Vector3(0, 0, 1)));
}

void MotorbikeController::TurnGuideArrow() {
  GameObject* arrow = guideArrow.get();
  if (!arrow) return;
  const Transform* goal = target.get();
  if (arrow->activeSelf() != (goal != nullptr)) arrow->SetActive(goal != nullptr);
  if (!goal) return;
  Transform* pointer = arrow->transform();
  // With the goal straight above or below, toGoal is zero and the arrow keeps its present
  // rotation.
  const Vector3 toGoal = Flatten(goal->position() - pointer->position());
  pointer->SetRotation(FacingRotation(toGoal, pointer->rotation()));
}

// Returns null when no usable point is left; of two equally near, the earlier in the list wins.
Transform* MotorbikeController::NearestRoadPoint(const Vector3& from) const {
  Transform* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const auto& point : roadPoints) {
    Transform* candidate = point.get();
    if (!candidate || candidate->IsDestroyed()) continue;
    const float distance = glm::length(candidate->position() - from);
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

void MotorbikeController::ResetBike() {
  Transform* self = transform();
  const Transform* road = NearestRoadPoint(self->position());
  if (!road) Debug::LogWarning("MotorbikeController.ResetBike: no road points; standing the bike up where it is");
  const Vector3 spot = road ? road->position() + Vector3(0, resetHeight, 0) : self->position();
  // Read before the rotation is replaced below; a bike pointing straight up or down has no level
  // heading and gets the identity rotation.
  const Vector3 heading = Flatten(self->forward());
  self->SetPosition(spot);
  self->SetRotation(FacingRotation(heading, glm::identity<Quaternion>()));
  // Cleared along with the pivot, or the next LeanInto would carry on from the old lean.
  lean_ = 0;
  ++resetCount_;
  if (Transform* pivot = leanPivot.get()) pivot->SetLocalRotation(pivotRest_);
  if (Rigidbody* body = body_.get()) {
    body->velocity = Vector3(0, 0, 0);
    body->angularVelocity = Vector3(0, 0, 0);
    Unpark();
  }
}

}  // namespace engine
