#include "gameplay/CameraFollowPlayer.h"

namespace {
// Engine positions count as the same point below this squared distance.
constexpr float kSamePointSquared = 1e-10f;

// Normalised linear blend along the shorter arc.
engine::Quaternion Nlerp(const engine::Quaternion& from, engine::Quaternion to, float t) {
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - t) + to * t);
}
}  // namespace

void CameraFollowPlayer::Update() {
  if (!target) return;
  engine::Transform* self = transform();
  const engine::Vector3 goal = target->position();
  const engine::Vector3 remaining = goal - self->position();
  if (glm::dot(remaining, remaining) < kSamePointSquared) return;
  self->SetPosition(glm::mix(self->position(), goal, kMoveShare));
  self->SetRotation(Nlerp(self->rotation(), target->rotation(), kTurnShare));
}
