// Waypoint path mover: drives its object along a list of waypoints at a
// steady speed, turning to face the way it goes. Traffic cars and
// pedestrians use it; the traffic manager hands each one its road.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class Rigidbody;
class Transform;

class PathMover : public Component {
 public:
  // The route: these waypoints in order, or when the list is empty the
  // children of `path` in child order (read each step, so the scene may edit them).
  std::vector<Ref<Transform>> waypoints;
  Ref<Transform> path;
  float speed = 5.0f;  // units per second along the route
  // true: after the last waypoint it heads for the first again; false: it
  // stops at the last one.
  bool loop = true;
  bool faceDirection = true;
  float turnSpeed = 360.0f;  // degrees per second; <= 0 faces the new way at once
  int currentIndex = 0;      // the waypoint it is heading for
  // The share of `speed` it drives at: a driver keeping its distance eases
  // it off (KeepDistance). Stop/Resume and the enabled flag stay the game's.
  float throttle = 1.0f;
  // Metres right of the route's line it drives (negative: left); a driver
  // pulling round something sets it. It sidesteps there at sidestepSpeed.
  float laneOffset = 0;
  float sidestepSpeed = 1.5f;  // metres per second

  // Stands still (keeping its place on the route) until Resume. Disabling
  // the component stands it still as well; enabling it again goes on.
  void Stop() { stopped_ = true; }
  // Goes on from where it stood, towards the same waypoint.
  void Resume() { stopped_ = false; }
  // A new route, heading for waypoint nextIndex of it.
  void SetPath(Transform* route, int nextIndex = 0);

  bool stopped() const { return stopped_; }
  // A one-way route whose last waypoint has been reached.
  bool finished() const { return finished_; }
  bool IsMoving() const;
  // Metres right of the route's line it stands now; moves towards laneOffset.
  float currentOffset() const { return offset_; }
  std::vector<Vector3> WaypointPositions() const;
  // Where it stands, then the waypoints it will pass, until the path is at
  // least `reach` long or the route ends (replaces `points`); all of it
  // `offset` metres right of the route's line (by default where it drives).
  void PathAhead(float reach, std::vector<Vector3>& points) const { PathAhead(reach, points, offset_); }
  void PathAhead(float reach, std::vector<Vector3>& points, float offset) const;

  // A rigid body on the object is moved by its kinematic move in the fixed
  // step; otherwise the transform moves every frame.
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Step(float seconds);
  // Walks distance along the route from position; updates currentIndex.
  // Moves `distance` along the route; headingFor is the point now headed for.
  template <typename Route>
  Vector3 Travel(const Route& route, Vector3 position, float distance, Vector3& headingFor);
  void NextWaypoint(int count);
  Vector3 Side() const;  // flat, unit, right of the way it faces

  Ref<Rigidbody> body_;
  bool stopped_ = false;
  bool finished_ = false;
  float offset_ = 0;
};

}  // namespace engine
