// Brings a person made of parts to life: while it moves its arms and legs
// swing in step with the ground it covers, standing they settle back, and a
// waiting customer (`waves`) raises an arm and waves. A limb is one part that
// hangs from the middle of its top face (its shoulder or hip), as built: it
// turns about that joint, so no holder object is needed. Looks only: nothing
// here moves the figure or touches its colliders.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

class FigureMotion : public engine::Component {
 public:
  static constexpr float kStride = 1.4f;         // metres walked per full cycle of the legs
  static constexpr float kSwingDegrees = 28.0f;  // each way, at full pace
  static constexpr float kMovingSpeed = 0.2f;    // m/s: slower than this it stands
  static constexpr float kJump = 2.0f;           // metres in one frame: put there, not walked
  static constexpr float kWaveRaise = -155.0f;   // the waving arm's turn up over the head
  static constexpr float kWaveDegrees = 25.0f;   // its swing each way
  static constexpr float kWavesPerSecond = 1.6f;

  engine::Ref<engine::Transform> leftArm;
  engine::Ref<engine::Transform> rightArm;
  engine::Ref<engine::Transform> leftLeg;
  engine::Ref<engine::Transform> rightLeg;
  bool waves = false;

  void Start() override;
  void LateUpdate() override;

  // A leg's turn about its hip (degrees) at a phase of the cycle (radians)
  // and a share of full pace (0 standing .. 1 walking).
  static float LegSwing(float phase, float pace);
  // The waving arm's turn from side to side (degrees) at a time (seconds).
  static float WaveSwing(float seconds);

  bool walking() const { return walking_; }
  float pace() const { return pace_; }
  float raise() const { return raise_; }

 private:
  struct Joint {
    engine::Vector3 at{0, 0, 0};    // the joint, in the parent's frame
    engine::Vector3 hang{0, 0, 0};  // from the joint to the part's centre, unturned
  };
  void Follow(float seconds);
  void Pose();
  static Joint JointOf(const engine::Transform* limb);
  static void Turn(const engine::Ref<engine::Transform>& limb, const Joint& joint, const engine::Quaternion& turn);

  Joint joints_[4];  // left arm, right arm, left leg, right leg

  engine::Vector3 last_{0, 0, 0};
  bool seen_ = false;
  bool walking_ = false;
  float phase_ = 0;
  float pace_ = 0;
  float raise_ = 0;
};
