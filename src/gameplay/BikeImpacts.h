// What a crash feels like, on the player's bike: hitting something other
// than the road hard enough shakes the chase camera, throws sparks from the
// point of impact and plays the bike's thump. The road under the wheels
// (a contact whose normal points up) is no crash.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class BikeSounds;
class ImpactSparks;

class BikeImpacts : public engine::Component {
 public:
  static constexpr float kFeltSpeed = 3.0f;     // m/s of impact; softer touches pass unnoticed
  static constexpr float kHardSpeed = 15.0f;    // m/s: the strongest shake and most sparks
  static constexpr float kGroundNormal = 0.7f;  // a normal's height above this: the ground

  engine::Ref<BikeSounds> sounds;
  engine::Ref<ImpactSparks> sparks;

  // 0 below kFeltSpeed, then up to 1 at kHardSpeed.
  static float Strength(float impactSpeed);

  void OnCollisionEnter(const engine::Collision& collision) override;
};
