/*
 * Swings a figure's limbs from the ground it covers, so the steps keep pace with its speed. Start
 * records where each limb is jointed; after that, LateUpdate first updates the phase, pace and arm
 * raise in Follow and then applies them in Pose. The limbs must be assigned and at rest before
 * Start, as the joints are not measured again.
 */
#include "gameplay/FigureMotion.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace {

constexpr float kSettleRate = 8.0f;  // per second: how fast the pace and the raised arm follow
constexpr float kArmShare = 0.8f;    // arms swing a little less than legs
constexpr float kTau = 6.2831853f;

engine::Quaternion AboutX(float degrees) { return glm::angleAxis(glm::radians(degrees), engine::Vector3(1, 0, 0)); }
engine::Quaternion AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), engine::Vector3(0, 0, 1)); }

}  // namespace

float FigureMotion::LegSwing(float phase, float pace) { return std::sin(phase) * kSwingDegrees * pace; }

float FigureMotion::WaveSwing(float seconds) { return std::sin(seconds * kWavesPerSecond * kTau) * kWaveDegrees; }

FigureMotion::Joint FigureMotion::JointOf(const engine::Transform* limb) {
  if (!limb) return {};
  // The joint is taken as half the scaled height above the limb's centre: an upright limb at y 0.9
  // with scale 0.8 hangs 0.4 below a joint at y 1.3.
  const engine::Vector3 hang = limb->localRotation() * engine::Vector3(0, -limb->localScale().y * 0.5f, 0);
  return {limb->localPosition() - hang, hang};
}

void FigureMotion::Turn(const engine::Ref<engine::Transform>& limb, const Joint& joint,
                        const engine::Quaternion& turn) {
  engine::Transform* t = limb.get();
  if (!t) return;
  t->SetLocalRotation(turn);
  // Turning the hang as well moves the centre around the joint, which stays in place.
  t->SetLocalPosition(joint.at + turn * joint.hang);
}

void FigureMotion::Start() {
  joints_[0] = JointOf(leftArm.get());
  joints_[1] = JointOf(rightArm.get());
  joints_[2] = JointOf(leftLeg.get());
  joints_[3] = JointOf(rightLeg.get());
}

void FigureMotion::LateUpdate() {
  const float seconds = engine::Time::deltaTime();
  if (seconds <= 0) return;  // paused: the pose holds
  Follow(seconds);
  Pose();
}

// How far the figure went along the ground since the last frame.
void FigureMotion::Follow(float seconds) {
  const engine::Vector3 now = transform()->position();
  engine::Vector3 step = now - last_;
  step.y = 0;
  // The first frame has no earlier position, so it counts as no movement.
  const float distance = seen_ ? glm::length(step) : 0.0f;
  last_ = now;
  seen_ = true;
  // A step of kJump or more is taken as a relocation, not as walking.
  walking_ = distance < kJump && distance / seconds > kMovingSpeed;
  // One stride is a full cycle, so a quarter stride brings the legs to full swing.
  if (walking_) phase_ = std::fmod(phase_ + distance / kStride * kTau, kTau);
  // The exponential makes settling independent of frame rate; at 1/60 s it covers about an eighth
  // of the gap.
  const float follow = 1.0f - std::exp(-kSettleRate * seconds);
  pace_ += ((walking_ ? 1.0f : 0.0f) - pace_) * follow;
  raise_ += ((waves && !walking_ ? 1.0f : 0.0f) - raise_) * follow;
}

void FigureMotion::Pose() {
  const float leg = LegSwing(phase_, pace_);
  Turn(leftLeg, joints_[2], AboutX(leg));
  Turn(rightLeg, joints_[3], AboutX(-leg));
  Turn(leftArm, joints_[0], AboutX(-leg * kArmShare));
  const float wave = WaveSwing(engine::Time::time()) * raise_;
  // raise_ blends the two motions: at 0 the arm only swings, at 1 it is held up and waves.
  Turn(rightArm, joints_[1], AboutZ(wave) * AboutX(leg * kArmShare * (1 - raise_) + kWaveRaise * raise_));
}
