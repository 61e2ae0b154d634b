// The chase camera rig: glides behind and above its target every frame,
// after everything else has moved, and looks at it. The rig of the running
// scene is ChaseCamera::current.
//
// It never enters the solid world: a sphere as wide as the lens's near plane
// is swept from the point it looks at towards where it wants to be, and the
// rig stops short of the first collider (walls, cars, the ground; the
// target's own colliders are left out). It comes in at once and backs out
// slowly, so a lamp post going by does not make it jump back and forth.
// Into a turn it looks ahead to the side the target turns to; with speed the
// lens widens a little; Shake() jolts it for a moment (a crash).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class Camera;
class MotorbikeController;
class Transform;

class ChaseCamera : public Component {
 public:
  // The rig last enabled; none once it is destroyed.
  static Ref<ChaseCamera> current;
  static void ResetStatics() { current = nullptr; }

  Ref<MotorbikeController> bikeScript;  // the controller of the player's bike
  Ref<Transform> target;                // followed; none: the rig stays where it is
  float distance = 6.0f;                // behind the target, on the level
  float height = 2.5f;                  // above the target
  float lookHeight = 1.0f;              // the point looked at, above the target
  float followSharpness = 5.0f;         // per second: higher follows more tightly
  float turnSharpness = 8.0f;           // per second
  // Keeping out of the world.
  bool avoidColliders = true;
  float backOutSharpness = 2.0f;  // per second the rig backs out once the way is clear
  float clearance = 0.05f;        // metres kept between the near plane and a collider
  // Looking into turns: metres to the side at a turn of lookAheadTurnRate.
  float lookAhead = 1.5f;
  float lookAheadTurnRate = 60.0f;  // degrees per second
  // Degrees the lens widens at the bike's top speed.
  float speedWidening = 8.0f;

  // The pose the rig glides towards, ignoring the world; the rig's own pose
  // without a target.
  Pose DesiredPose() const;
  // Jumps to the desired pose at once (after a respawn, say), kept clear of
  // the world.
  void SnapToTarget();
  // A jolt of `strength` 0..1 (1: a hard crash) that dies out in about half a second.
  void Shake(float strength);
  float shake() const { return shake_; }
  // How far a sphere round the rig must be kept clear for the lens's near
  // plane to stay out of colliders: the near plane's farthest corner.
  float NearPlaneReach() const;
  // The length of the line from the focus to the rig now, and the length
  // the world allows this frame.
  float boom() const { return boom_; }
  float clearBoom() const { return clearBoom_; }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  Vector3 Focus() const;
  // How far from focus along `direction` (unit) the rig may go, up to `wanted`.
  float ClearDistance(const Vector3& focus, const Vector3& direction, float wanted) const;
  void PlaceOnLine(float seconds, bool snap);
  void FollowTurn(float seconds);
  void WidenWithSpeed(float seconds);
  Quaternion ShakeTurn(float seconds);
  Camera* Lens() const;

  Vector3 free_{0, 0, 0};  // where the rig would be with nothing in the way
  bool hasFree_ = false;
  float boom_ = -1;  // -1: not placed yet
  float clearBoom_ = -1;
  Vector3 lastHeading_{0, 0, 0};
  float turnRate_ = 0;  // degrees per second, + to the right, smoothed
  float baseFieldOfView_ = -1;
  Quaternion steady_ = glm::identity<Quaternion>();  // the rig's turn before the shake
  bool hasSteady_ = false;
  float shake_ = 0;
  float shakeClock_ = 0;
};

}  // namespace engine
