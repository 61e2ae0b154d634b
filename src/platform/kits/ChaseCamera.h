// The chase camera rig: glides behind and above its target every frame,
// after everything else has moved, and looks at it. The rig of the running
// scene is ChaseCamera::current.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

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

  // The pose the rig glides towards; the rig's own pose without a target.
  Pose DesiredPose() const;
  // Jumps to the desired pose at once (after a respawn, say).
  void SnapToTarget();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void LateUpdate() override;
};

}  // namespace engine
