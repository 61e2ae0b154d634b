#include "platform/kits/PathMover.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/KinematicMotion.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void PathMover::SetPath(Transform* route, int nextIndex) {
  waypoints.clear();
  path = route;
  currentIndex = nextIndex;
  finished_ = false;
}

bool PathMover::IsMoving() const {
  return isActiveAndEnabled() && !stopped_ && !finished_ && speed > 0 && !WaypointPositions().empty();
}

std::vector<Vector3> PathMover::WaypointPositions() const {
  std::vector<Vector3> route;
  if (!waypoints.empty()) {
    for (const auto& point : waypoints)
      if (point) route.push_back(point->position());
    return route;
  }
  if (Transform* parent = path.get())
    for (int i = 0; i < parent->childCount(); ++i) route.push_back(parent->GetChild(i)->position());
  return route;
}

void PathMover::Awake() { body_ = gameObject()->GetComponent<Rigidbody>(); }

void PathMover::Update() {
  if (!body_) Step(Time::deltaTime());
}

void PathMover::FixedUpdate() {
  if (body_) Step(Time::fixedDeltaTime());
}

void PathMover::Step(float seconds) {
  if (stopped_ || finished_ || speed <= 0 || seconds <= 0) return;
  const std::vector<Vector3> route = WaypointPositions();
  if (route.empty()) return;
  if (currentIndex < 0 || currentIndex >= static_cast<int>(route.size())) currentIndex = 0;

  Transform* self = transform();
  const Vector3 position = Travel(route, self->position(), speed * seconds);
  Quaternion rotation = self->rotation();
  if (faceDirection) {
    const Vector3 heading = route[static_cast<size_t>(currentIndex)] - position;
    const Quaternion facing = FacingRotation(heading, rotation);
    rotation = RotateTowards(rotation, facing, turnSpeed > 0 ? turnSpeed * seconds : 0);
  }
  MoveObject(*self, body_.get(), position, rotation);
}

Vector3 PathMover::Travel(const std::vector<Vector3>& route, Vector3 position, float distance) {
  const int count = static_cast<int>(route.size());
  // A lap per step at most: a route whose points all coincide has no length.
  for (int hops = 0; hops <= count && distance > 0 && !finished_; ++hops) {
    const Vector3 target = route[static_cast<size_t>(currentIndex)];
    const float gap = glm::length(target - position);
    if (gap > distance) return position + (target - position) * (distance / gap);
    position = target;
    distance -= gap;
    NextWaypoint(count);
  }
  return position;
}

void PathMover::NextWaypoint(int count) {
  if (currentIndex + 1 < count) {
    ++currentIndex;
  } else if (loop) {
    currentIndex = 0;
  } else {
    finished_ = true;
  }
}

}  // namespace engine
