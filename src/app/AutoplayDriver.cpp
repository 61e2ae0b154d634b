#include "app/AutoplayDriver.h"

#include <cmath>

#include "app/AutoplayRoute.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace app {

namespace {

using engine::Vector3;

// Getting somewhere, or stuck.
constexpr float kMakingWay = 1.0f;   // m/s: faster counts as getting somewhere
constexpr float kGoingWell = 3.0f;   // m/s: the last back-off helped
constexpr double kWaitingStuck = 8;  // seconds held up without asking for throttle
// A customer's volume brakes the bike hard at its edge; there it waits for
// the gauge instead of backing off.
constexpr float kAtTheGoal = 6;        // metres of route left
constexpr double kGaugePatience = 12;  // seconds

// Looking out for traffic and walkers.
constexpr float kLookOut = 30;      // metres
constexpr float kNoseAhead = 1.2f;  // from the bike's origin past its front
constexpr float kEyeHeight = 0.3f;  // above the origin: car bodies, not the road
constexpr float kClear = 1e9f;
// Traffic behind never brakes for the bike, so whatever holds it up ahead is
// overtaken rather than followed.
constexpr float kBlockedWithin = 10;  // metres
constexpr double kBlockedFor = 0.4;   // seconds before riding round
constexpr float kGlance = 0.6f;       // sideways share of the look left and right (about 30 degrees)
constexpr float kSideStep = 3.2f;     // metres beside the route: a lane over
constexpr float kSideStepFor = 25;    // metres of route

// A lane marked out by hurdles has tight corners.
constexpr float kCourseCornerShare = 0.6f;
constexpr float kCourseLookahead = 3;  // metres

Vector3 FlatForward(const engine::Transform& t) {
  const Vector3 f = t.forward();
  const float length = std::hypot(f.x, f.z);
  return length > 0 ? Vector3(f.x / length, 0, f.z / length) : Vector3(0, 0, 1);
}

bool IsPartOf(const engine::GameObject* part, const engine::GameObject* whole) {
  for (const engine::GameObject* at = part; at; at = at->parent())
    if (at == whole) return true;
  return false;
}

}  // namespace

BikeState AutoplayDriver::StateOf(const engine::MotorbikeController& bike) const {
  return {bike.transform()->position(), FlatForward(*bike.transform()), bike.ForwardSpeed()};
}

bool AutoplayDriver::NeedsReplan(const AutoplayGoal& goal) const {
  if (!hasPlan_ || goal.keepRight != planned_.keepRight || goal.course.size() != planned_.course.size()) return true;
  const Vector3 moved = goal.point - planned_.point;
  return std::hypot(moved.x, moved.z) > kGoalMoved || pilot_.OffRoute() > kOffRouteReplan;
}

void AutoplayDriver::Replan(const engine::MotorbikeController& bike, const AutoplayGoal& goal) {
  const BikeState state = StateOf(bike);
  RouteRequest request{state.position, state.forward, goal.point, goal.heading, goal.keepRight};
  PilotTuning tuning;
  if (!goal.course.empty()) {
    tuning.cornerShare = kCourseCornerShare;
    tuning.lookaheadMin = kCourseLookahead;
  }
  tuning.topSpeed = bike.topSpeed;
  tuning.handling = bike.handling;
  tuning.steerFullSpeed = bike.steerFullSpeed;
  pilot_ = AutoplayPilot(goal.course.empty() ? AutoplayRoute::Plan(roads_, request)
                                             : AutoplayRoute::AlongCourse(goal.course, state.position, goal.point),
                         tuning);
  planned_ = goal;
  hasPlan_ = true;
  ++replans_;
}

// Metres to the nearest moving thing (traffic, walkers) from the bike's
// nose along `direction`.
float AutoplayDriver::ClearAlong(const engine::MotorbikeController& bike, const Vector3& direction) const {
  const engine::Transform* self = bike.transform();
  const Vector3 eye = self->position() + FlatForward(*self) * kNoseAhead + Vector3(0, kEyeHeight, 0);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(eye, direction, hit, kLookOut)) return kClear;
  const engine::Rigidbody* other = hit.rigidbody;
  if (!other || IsPartOf(other->gameObject(), bike.gameObject())) return kClear;
  return hit.distance;
}

// Along the way to the pilot's aim; straight ahead before there is one.
float AutoplayDriver::ClearAhead(const engine::MotorbikeController& bike) const {
  const Vector3 from = bike.transform()->position(), to = pilot_.aim() - from;
  const float length = std::hypot(to.x, to.z);
  const Vector3 forward = FlatForward(*bike.transform());
  return ClearAlong(bike, length > 1 ? Vector3(to.x / length, 0, to.z / length) : forward);
}

// Something that stays in the way is ridden round, on the side with more
// room (the left, to overtake, when both are open).
void AutoplayDriver::RideRoundBlocks(const engine::MotorbikeController& bike, float clearAhead, double now) {
  const bool blocked = clearAhead < kBlockedWithin && planned_.course.empty();  // a course has hurdles either side
  if (!blocked || pilot_.SideStepping()) {
    blockedSince_ = -1;
    return;
  }
  if (blockedSince_ < 0) blockedSince_ = now;
  if (now - blockedSince_ < kBlockedFor) return;
  const Vector3 forward = FlatForward(*bike.transform());
  const Vector3 right(forward.z, 0, -forward.x);
  const float leftRoom = ClearAlong(bike, glm::normalize(forward - right * kGlance));
  const float rightRoom = ClearAlong(bike, glm::normalize(forward + right * kGlance));
  pilot_.SideStep(rightRoom > leftRoom ? kSideStep : -kSideStep, kSideStepFor);
  blockedSince_ = -1;
  ++sideSteps_;
}

void AutoplayDriver::Reset(engine::MotorbikeController& bike, const std::string& reason) {
  bike.ResetBike();
  ++resets_;
  lastResetReason_ = reason;
  hasPlan_ = false;
  backOffs_ = 0;
  backOffUntil_ = -1;
  lastMoving_ = -1;
  lastGrounded_ = -1;
}

bool AutoplayDriver::WatchProgress(engine::MotorbikeController& bike, const PilotCommand& command, double now) {
  const float speed = std::abs(bike.ForwardSpeed());
  if (speed > kMakingWay) lastMoving_ = now;
  if (speed > kGoingWell) backOffs_ = 0;
  double patience = command.throttle ? kStuckAfter : kWaitingStuck;
  if (pilot_.Remaining() < kAtTheGoal) patience = kGaugePatience;
  if (now - lastMoving_ <= patience) return true;
  if (backOffs_ >= kBackOffsBeforeReset) {
    Reset(bike, "stuck");
    return false;
  }
  // Backing up with the bars the other way turns the nose towards the aim.
  ++backOffs_;
  backOffSteer_ = command.steer > 0 ? -1.0f : 1.0f;
  backOffUntil_ = now + kBackOffFor;
  lastMoving_ = backOffUntil_;
  hasPlan_ = false;
  return false;
}

bool AutoplayDriver::DriveTo(engine::MotorbikeController& bike, const AutoplayGoal& goal, double now) {
  if (lastMoving_ < 0) lastMoving_ = now;
  if (lastGrounded_ < 0 || bike.grounded()) lastGrounded_ = now;
  if (now - lastGrounded_ > kAirborneAfter) {
    Reset(bike, "off its wheels");
    return false;
  }
  if (now < backOffUntil_) {
    PilotCommand reverse;
    reverse.brake = true;  // from a standstill the brake rolls the bike back
    reverse.steer = backOffSteer_;
    Apply(bike, reverse);
    return false;
  }
  if (NeedsReplan(goal)) Replan(bike, goal);
  const BikeState state = StateOf(bike);
  const float clearAhead = ClearAhead(bike);
  RideRoundBlocks(bike, clearAhead, now);
  const PilotCommand command = pilot_.Drive(state, clearAhead);
  const bool arrived = pilot_.Arrived(state);
  if (arrived) lastMoving_ = now;
  if (!arrived && !WatchProgress(bike, command, now)) return false;
  Apply(bike, command);
  return arrived;
}

void AutoplayDriver::LetGo(engine::MotorbikeController& bike) {
  Apply(bike, {});
  lastMoving_ = -1;
  lastGrounded_ = -1;
  backOffUntil_ = -1;
}

void AutoplayDriver::Apply(engine::MotorbikeController& bike, const PilotCommand& command) {
  bike.Accelerate(command.throttle);
  bike.Brake(command.brake);
  bike.Steer(command.steer);
}

}  // namespace app
