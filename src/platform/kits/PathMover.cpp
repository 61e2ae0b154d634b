/*
 * Moves an object along its waypoints by speed times elapsed time, in the frame update without a
 * rigid body and in the fixed step with one. Each step takes the lane offset off the object's
 * position, walks the route's line, turns towards the next point and puts the offset back on for
 * the new facing. The waypoint index, the finished flag and the offset carry over between steps.
 * PathAhead follows the same route from the same index without changing it.
 */
#include "platform/kits/PathMover.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/KinematicMotion.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

// The list is cleared because a non-empty one takes precedence over path. nextIndex isn't checked
// here; Step turns one out of range into 0. A stopped mover stays stopped, and its sidestep is
// kept.
void PathMover::SetPath(Transform* route, int nextIndex) {
  waypoints.clear();
  path = route;
  currentIndex = nextIndex;
  finished_ = false;
}

namespace {
// The route's points read one at a time: a step needs only the point it heads
// for, not the world position of every point of the route.
class RouteView {
 public:
  // Keeps a reference to the list, so a view must not outlive it. A list holding only destroyed
  // points counts 0 and does not fall back to path.
  RouteView(const std::vector<Ref<Transform>>& waypoints, Transform* path) : waypoints_(waypoints), path_(path) {
    if (!waypoints_.empty()) {
      for (const auto& point : waypoints_) count_ += point ? 1 : 0;
    } else if (path_) {
      count_ = path_->childCount();
    }
  }
  int count() const { return count_; }
  // Destroyed waypoints are skipped, as if they were not in the list.
  Vector3 at(int index) const {
    if (waypoints_.empty()) return path_->GetChild(index)->position();
    for (const auto& point : waypoints_)
      if (point && index-- == 0) return point->position();
    return Vector3(0);
  }

 private:
  const std::vector<Ref<Transform>>& waypoints_;
  Transform* path_;
  int count_ = 0;
};
}  // namespace

// Throttle is left out: a mover eased down to 0 still counts as moving.
bool PathMover::IsMoving() const {
  return isActiveAndEnabled() && !stopped_ && !finished_ && speed > 0 && RouteView(waypoints, path.get()).count() > 0;
}

// Destroyed points are left out as in RouteView, so currentIndex fits this list too.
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

void PathMover::PathAhead(float reach, std::vector<Vector3>& points, float offset) const {
  points.clear();
  const Vector3 side = Side();
  Vector3 at = transform()->position() - side * offset_;  // on the route's line
  points.push_back(at + side * offset);
  const RouteView route(waypoints, path.get());
  const int count = route.count();
  if (count == 0 || finished_) return;
  // An index out of range reads as 0, as in Step, but is not written back.
  int index = currentIndex >= 0 && currentIndex < count ? currentIndex : 0;
  float length = 0;
  // One lap at most, so a looped route of coinciding points still ends. With a reach of 10 and
  // legs of 6 m, two waypoints are added.
  for (int hops = 0; hops < count && length < reach; ++hops) {
    const Vector3 next = route.at(index);
    length += glm::length(next - at);
    const Vector3 leg = Flatten(next - at);
    // (z, 0, -x) is the right-hand side of the leg: heading +Z gives +X. Each waypoint is shifted
    // by the leg that leads to it.
    points.push_back(next + Vector3(leg.z, 0, -leg.x) * offset);
    at = next;
    if (index + 1 < count) {
      ++index;
    } else if (loop) {
      index = 0;
    } else {
      break;
    }
  }
}

void PathMover::Awake() { body_ = gameObject()->GetComponent<Rigidbody>(); }

// Update and FixedUpdate test body_ in opposite ways, so only one of them moves the object.
void PathMover::Update() {
  if (!body_) Step(Time::deltaTime());
}

void PathMover::FixedUpdate() {
  if (body_) Step(Time::fixedDeltaTime());
}

// It travels along the route's line and stands offset_ to its right.
void PathMover::Step(float seconds) {
  // A throttle of 0 does not return here, so a held-up mover still turns and sidesteps.
  if (stopped_ || finished_ || speed <= 0 || seconds <= 0) return;
  const RouteView route(waypoints, path.get());
  if (route.count() == 0) return;
  if (currentIndex < 0 || currentIndex >= route.count()) currentIndex = 0;

  Transform* self = transform();
  Vector3 headingFor;
  // The offset comes off along the present facing, the one the last step put it on with.
  const Vector3 onLine = self->position() - Side() * offset_;
  const Vector3 position = Travel(route, onLine, speed * std::max(0.0f, throttle) * seconds, headingFor);
  Quaternion rotation = self->rotation();
  if (faceDirection) {
    const Vector3 heading = headingFor - position;
    const Quaternion facing = FacingRotation(heading, rotation);
    // At 360 degrees per second a 0.02 s step turns at most 7.2 degrees.
    rotation = RotateTowards(rotation, facing, turnSpeed > 0 ? turnSpeed * seconds : 0);
  }
  const float sidestep = std::max(0.0f, sidestepSpeed) * seconds;
  // Snaps to laneOffset once within one sidestep, so it doesn't swing back and forth around it.
  offset_ =
      std::abs(laneOffset - offset_) <= sidestep ? laneOffset : offset_ + std::copysign(sidestep, laneOffset - offset_);
  const Vector3 side = Flatten(rotation * Vector3(1, 0, 0));
  MoveObject(*self, body_.get(), position + side * offset_, rotation);
}

template <typename Route>
Vector3 PathMover::Travel(const Route& route, Vector3 position, float distance, Vector3& headingFor) {
  const int count = route.count();
  // Set before the loop, so the caller has a point to face even when distance is 0.
  headingFor = route.at(currentIndex);
  // A lap per step at most: a route whose points all coincide has no length.
  for (int hops = 0; hops <= count && distance > 0 && !finished_; ++hops) {
    const Vector3 target = headingFor;
    const float gap = glm::length(target - position);
    // gap is above 0 here, so the division holds.
    if (gap > distance) return position + (target - position) * (distance / gap);
    position = target;
    // What is left carries on round the corner: with 5 m to go and the waypoint 2 m off, 3 m go
    // into the next leg.
    distance -= gap;
    NextWaypoint(count);
    headingFor = route.at(currentIndex);
  }
  return position;
}

Vector3 PathMover::Side() const { return Flatten(transform()->right()); }

// At the end of a one-way route the index stays on the last waypoint, and finished_ ends the loop
// in Travel, dropping the distance left over.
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
