// The parts of a bike that the rider and cameras hang on. When something
// clears `driving` (a crash, a scene event) the rider falls off as a ragdoll,
// is thrown back, cries out unless the bike already stands empty, and is
// cleared away ten seconds later.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/kits/Vehicle.h"
#include "platform/physics/Rigidbody.h"

class BikeComponents : public engine::Component {
 public:
  // Where the bike's cameras may sit; read by the scenes' camera rigs. An
  // Identity only so that reflection can bind and show its fields.
  class CameraViewSetting : public engine::Identity {
   public:
    std::vector<engine::Ref<engine::Transform>> cameraViews;
    float distance = 5.0f;
    float height = 1.0f;
    float Angle = 20.0f;
  };

  static constexpr float kThrowSpeed = 40.0f;         // velocity change of the fall, backwards
  static constexpr double kRiderClearSeconds = 10.0;  // the fallen rider stays this long

  engine::Ref<engine::Transform> handleTrigger;
  engine::Ref<engine::Transform> sitPoint;
  engine::Ref<engine::Transform> driver;  // the rider; none once fallen
  std::vector<std::shared_ptr<engine::AudioClip>> deathSoundClips;
  bool driving = true;
  engine::Ref<engine::Rigidbody> forcePoint;  // the body thrown back as the rider falls
  CameraViewSetting cameraViewSetting;
  engine::Ref<engine::MotorbikeController> bikeControl;
  engine::Ref<engine::Vehicle> aiVechicle;  // this bike's traffic vehicle, found at start
  bool isRiderKill = false;
  engine::Ref<engine::GameObject> player;

  void Start() override;
  void Update() override;

  // Empties the bike: it stands as EmptyOn, and the rider (if still on it)
  // drops where it is, silently and without the throw.
  void deadRider();
  // Stops the player figure's animation and hands its limbs to physics.
  void PlayerRagDoll();

 private:
  void ThrowRiderBack();
  void CryOut();
  // Lets the rider go: off the bike, and removed after kRiderClearSeconds.
  void ReleaseRider();
  bool StandsEmpty() const;
};
