/*
 * Turns a collision into a camera shake, sparks and a thump. Shake and sparks share one strength,
 * while the sound gets the raw speed and scales it itself; each is skipped if its object is
 * absent.
 */
#include "gameplay/BikeImpacts.h"

#include <algorithm>
#include <cmath>

#include "gameplay/BikeSounds.h"
#include "gameplay/ImpactSparks.h"
#include "platform/kits/ChaseCamera.h"
#include "platform/physics/Collider.h"

float BikeImpacts::Strength(float impactSpeed) {
  // Written as a negated test so that NaN also gives 0. From there 3 m/s gives 0.3, 9 gives 0.65
  // and 15 gives 1.
  if (!(impactSpeed >= kFeltSpeed)) return 0;
  return std::clamp(0.3f + 0.7f * (impactSpeed - kFeltSpeed) / (kHardSpeed - kFeltSpeed), 0.0f, 1.0f);
}

void BikeImpacts::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.normal.y > kGroundNormal) return;
  const float speed = glm::length(collision.relativeVelocity);
  const float strength = Strength(speed);
  if (strength <= 0) return;
  if (engine::ChaseCamera* camera = engine::ChaseCamera::current.get()) camera->Shake(strength);
  if (ImpactSparks* pool = sparks.get()) pool->Emit(collision.point, collision.normal, strength);
  if (BikeSounds* sound = sounds.get()) sound->Crashed(speed);
}
