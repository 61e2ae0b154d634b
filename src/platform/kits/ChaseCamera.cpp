#include "platform/kits/ChaseCamera.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/KinematicMotion.h"
#include "platform/kits/MotorbikeController.h"

namespace engine {

Ref<ChaseCamera> ChaseCamera::current;

Pose ChaseCamera::DesiredPose() const {
  const Transform* followed = target.get();
  if (!followed) return Pose{transform()->position(), transform()->rotation()};
  Vector3 behind = Flatten(followed->forward());
  if (behind == Vector3(0, 0, 0)) behind = Vector3(0, 0, 1);
  const Vector3 focus = followed->position() + Vector3(0, lookHeight, 0);
  Pose pose;
  pose.position = followed->position() - behind * distance + Vector3(0, height, 0);
  pose.rotation = FacingRotation(focus - pose.position, transform()->rotation());
  return pose;
}

void ChaseCamera::SnapToTarget() {
  if (!target) return;
  const Pose pose = DesiredPose();
  transform()->SetPosition(pose.position);
  transform()->SetRotation(pose.rotation);
}

void ChaseCamera::Awake() { current = this; }

void ChaseCamera::OnEnable() { current = this; }

void ChaseCamera::OnDestroy() {
  if (current.get() == this) current = nullptr;
}

void ChaseCamera::LateUpdate() {
  if (!target) return;
  const float seconds = Time::deltaTime();
  const Pose pose = DesiredPose();
  Transform* rig = transform();
  const float follow = 1.0f - std::exp(-followSharpness * seconds);
  const float turn = 1.0f - std::exp(-turnSharpness * seconds);
  rig->SetPosition(rig->position() + (pose.position - rig->position()) * follow);
  rig->SetRotation(glm::slerp(rig->rotation(), pose.rotation, turn));
}

}  // namespace engine
