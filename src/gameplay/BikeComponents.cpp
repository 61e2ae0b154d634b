/*
 * Takes the rider off the bike, either when Update finds `driving` cleared or when deadRider is
 * called. Both ways end in ReleaseRider, which clears `driver`; Update does nothing without a
 * driver, so one rider falls only once.
 */
#include "gameplay/BikeComponents.h"

#include "gameplay/Ragdoll.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Random.h"

using engine::VehicleStatus;

void BikeComponents::Start() { aiVechicle = gameObject()->GetComponent<engine::Vehicle>(); }

void BikeComponents::Update() {
  if (!driver || driving) return;
  Ragdoll::GoLimp(driver->gameObject());
  ThrowRiderBack();
  if (!StandsEmpty()) CryOut();
  // Must come last: the steps before it still reach the rider through `driver`.
  ReleaseRider();
}

void BikeComponents::deadRider() {
  if (aiVechicle) aiVechicle->vehicleStatus = VehicleStatus::EmptyOn;
  if (!driver) return;
  Ragdoll::GoLimp(driver->gameObject());
  ReleaseRider();
}

void BikeComponents::PlayerRagDoll() {
  if (!player) return;
  if (auto* animator = player->GetComponent<engine::Animator>()) animator->SetEnabled(false);
  Ragdoll::GoLimp(player.get());
}

void BikeComponents::ThrowRiderBack() {
  if (!forcePoint) return;
  // The push is against the body's own facing: a forward of (0, 0, 1) gives (0, 0, -40).
  forcePoint->AddForce(-forcePoint->transform()->forward() * kThrowSpeed, engine::ForceMode::VelocityChange);
}

void BikeComponents::CryOut() {
  if (deathSoundClips.empty()) return;
  auto* voice = driver->gameObject()->GetComponentInChildren<engine::AudioSource>();
  if (!voice) return;
  // The index relies on Range leaving out its upper bound: with three clips the pick has to be 0,
  // 1 or 2.
  const int pick = engine::Random::Range(0, static_cast<int>(deathSoundClips.size()));
  voice->PlayOneShot(deathSoundClips[static_cast<size_t>(pick)]);
}

void BikeComponents::ReleaseRider() {
  engine::GameObject* rider = driver->gameObject();
  engine::Destroy(rider, kRiderClearSeconds);
  // Detached from its parent, the rider no longer moves with the bike while it waits to be
  // removed.
  rider->SetParent(nullptr);
  driver = nullptr;
}

// A bike without its traffic vehicle counts as ridden: the rider still cries out.
bool BikeComponents::StandsEmpty() const { return aiVechicle && aiVechicle->vehicleStatus == VehicleStatus::EmptyOn; }
