/*
 * Each LateUpdate glides a free position towards the spot behind the target, then places the rig
 * on the line from the focus to it, as far out as a sphere cast allows. Free position, boom length
 * and steady rotation carry over between frames apart from the transform, so a wall that pulls the
 * rig in leaves the glide undisturbed. The rig is placed before it turns, because its facing is
 * taken from where it ends up, and shake is added last.
 */
#include "platform/kits/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Camera.h"
#include "platform/kits/KinematicMotion.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/physics/Physics.h"

namespace engine {

namespace {
// The widest screen the lens is drawn on (width over height), for the reach
// of the near plane's corners.
constexpr float kWidestAspect = 2.0f;
constexpr float kShakeDecay = 2.0f;    // strength lost per second
constexpr float kShakeDegrees = 2.5f;  // at full strength
constexpr float kFovSharpness = 3.0f;  // per second
constexpr float kTurnRateSharpness = 4.0f;

// Share of the remaining gap to close in this step. The exponential makes it independent of frame
// rate: at sharpness 5, two steps of 0.05 s leave 0.78 * 0.78 = 0.61 of the gap, as one step of
// 0.1 s does.
float Ease(float sharpness, float seconds) { return 1.0f - std::exp(-sharpness * seconds); }
}  // namespace

Ref<ChaseCamera> ChaseCamera::current;

Pose ChaseCamera::DesiredPose() const {
  const Transform* followed = target.get();
  if (!followed) return Pose{transform()->position(), transform()->rotation()};
  Vector3 behind = Flatten(followed->forward());
  // Without a level heading, world forward stands in, so the rig keeps its distance instead of
  // sitting right above the target.
  if (behind == Vector3(0, 0, 0)) behind = Vector3(0, 0, 1);
  const Vector3 focus = Focus();
  Pose pose;
  pose.position = followed->position() - behind * distance + Vector3(0, height, 0);
  pose.rotation = FacingRotation(focus - pose.position, transform()->rotation());
  return pose;
}

// Reads target unchecked; callers test it first.
Vector3 ChaseCamera::Focus() const { return target->position() + Vector3(0, lookHeight, 0); }

Camera* ChaseCamera::Lens() const { return gameObject()->GetComponentInChildren<Camera>(); }

float ChaseCamera::NearPlaneReach() const {
  const Camera* lens = Lens();
  const float nearPlane = lens ? lens->nearClipPlane : 0.3f;
  const float fov = lens ? lens->fieldOfView : 60.0f;
  const float halfHeight = nearPlane * std::tan(glm::radians(fov * 0.5f));
  const float halfWidth = halfHeight * kWidestAspect;
  // With near plane 0.3 and 60 degrees, the half height is 0.173 and the half width 0.346, so the
  // corner lies about 0.49 from the eye.
  return std::sqrt(nearPlane * nearPlane + halfHeight * halfHeight + halfWidth * halfWidth);
}

void ChaseCamera::SnapToTarget() {
  if (!target) return;
  const Pose pose = DesiredPose();
  // The carried state is overwritten as well as the transform, or the next LateUpdate would glide
  // on from the old place.
  free_ = pose.position;
  hasFree_ = true;
  PlaceOnLine(0, true);
  steady_ = FacingRotation(Focus() - transform()->position(), pose.rotation);
  hasSteady_ = true;
  transform()->SetRotation(steady_);
}

// A weaker jolt never cuts a stronger one short: 0.3 arriving during 0.8 leaves 0.8.
void ChaseCamera::Shake(float strength) { shake_ = std::clamp(std::max(shake_, strength), 0.0f, 1.0f); }

void ChaseCamera::Awake() { current = this; }

void ChaseCamera::OnEnable() { current = this; }

void ChaseCamera::OnDestroy() {
  // Another rig may have become current since; it keeps its place.
  if (current.get() == this) current = nullptr;
}

float ChaseCamera::ClearDistance(const Vector3& focus, const Vector3& direction, float wanted) const {
  if (!avoidColliders || wanted <= 0) return wanted;
  RaycastHit hit;
  const float radius = NearPlaneReach() + clearance;
  if (!Physics::SphereCast(focus, radius, direction, hit, wanted, Physics::kAllLayers, target.get())) return wanted;
  return std::min(hit.distance, wanted);
}

// The rig sits on the line from the focus to its free position: at once
// closer when the world is in the way, easing back out when it clears.
void ChaseCamera::PlaceOnLine(float seconds, bool snap) {
  const Vector3 focus = Focus();
  const Vector3 line = free_ - focus;
  const float wanted = glm::length(line);
  // A line this short has no usable direction, and dividing by its length could give NaN.
  if (wanted < 1e-4f) {
    transform()->SetPosition(free_);
    boom_ = clearBoom_ = 0;
    return;
  }
  const Vector3 direction = line / wanted;
  clearBoom_ = ClearDistance(focus, direction, wanted);
  // From boom 6, a wall allowing 2 gives 2 at once; when 6 is clear again, 0.1 s at sharpness 2
  // brings it to about 2.7.
  if (snap || boom_ < 0 || clearBoom_ < boom_)
    boom_ = clearBoom_;
  else
    boom_ += (clearBoom_ - boom_) * Ease(backOutSharpness, seconds);
  boom_ = std::min(boom_, wanted);
  transform()->SetPosition(focus + direction * boom_);
}

// How fast the target's heading swings, for looking into the turn.
void ChaseCamera::FollowTurn(float seconds) {
  const Vector3 heading = Flatten(target->forward());
  float rate = 0;
  if (seconds > 0 && lastHeading_ != Vector3(0, 0, 0) && heading != Vector3(0, 0, 0)) {
    const Vector3 right = Flatten(target->right());
    // The old heading's part along the new right is the sine of the angle turned, close to the
    // angle itself for one frame's turn. One degree to the right in 0.02 s gives about 50 degrees
    // per second.
    rate = glm::degrees(glm::dot(heading - lastHeading_, right)) / seconds;
  }
  lastHeading_ = heading;
  turnRate_ += (rate - turnRate_) * Ease(kTurnRateSharpness, seconds);
}

void ChaseCamera::WidenWithSpeed(float seconds) {
  Camera* lens = Lens();
  if (!lens) return;
  // Taken once, before the field is first changed below; reading it every frame would add the
  // widening onto itself.
  if (baseFieldOfView_ < 0) baseFieldOfView_ = lens->fieldOfView;
  const MotorbikeController* bike = bikeScript.get();
  const float share =
      bike && bike->topSpeed > 0 ? std::clamp(std::abs(bike->ForwardSpeed()) / bike->topSpeed, 0.0f, 1.0f) : 0.0f;
  // Squaring keeps the effect for high speed: with 8 degrees of widening, half the top speed adds
  // 2.
  const float wanted = baseFieldOfView_ + speedWidening * share * share;
  lens->fieldOfView += (wanted - lens->fieldOfView) * Ease(kFovSharpness, seconds);
}

// A quick wobble about the rig's own axes, dying out: the camera turns, it
// never moves, so a shake cannot push it into a wall.
Quaternion ChaseCamera::ShakeTurn(float seconds) {
  shakeClock_ += seconds;
  if (shake_ <= 0) return glm::identity<Quaternion>();
  const float degrees = kShakeDegrees * shake_ * shake_;
  // Pitch and yaw swing at different rates, so the wobble does not run along one fixed diagonal.
  const float pitch = degrees * std::sin(shakeClock_ * 47.0f);
  const float yaw = degrees * std::sin(shakeClock_ * 31.0f + 1.3f);
  return QuaternionFromEuler({pitch, yaw, 0});
}

void ChaseCamera::LateUpdate() {
  const float seconds = Time::deltaTime();
  shake_ = std::max(0.0f, shake_ - kShakeDecay * seconds);  // a jolt dies out, followed or not
  if (!target) return;
  const Pose pose = DesiredPose();
  // The first glide starts from where the rig stands, not from the world origin.
  if (!hasFree_) free_ = transform()->position();
  hasFree_ = true;
  free_ += (pose.position - free_) * Ease(followSharpness, seconds);
  PlaceOnLine(seconds, false);
  FollowTurn(seconds);
  WidenWithSpeed(seconds);
  // With the default settings, 30 degrees per second to the right gives 0.5, moving the look point
  // 0.75 metres right.
  const float into = std::clamp(turnRate_ / lookAheadTurnRate, -1.0f, 1.0f);
  const Vector3 look = Focus() + Flatten(target->right()) * (lookAhead * into);
  const Quaternion facing = FacingRotation(look - transform()->position(), pose.rotation);
  if (!hasSteady_) steady_ = transform()->rotation();
  hasSteady_ = true;
  steady_ = glm::slerp(steady_, facing, Ease(turnSharpness, seconds));
  // Multiplying on the right turns about the rig's own axes; steady_ itself stays unshaken for the
  // next slerp.
  transform()->SetRotation(steady_ * ShakeTurn(seconds));
}

}  // namespace engine
