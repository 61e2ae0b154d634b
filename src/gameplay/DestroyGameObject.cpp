/*
 * Measures the distance to the player each frame and destroys the root beyond the limit; the
 * traffic counts are corrected in OnDestroy, not at that call.
 */
#include "gameplay/DestroyGameObject.h"

#include "platform/kits/TrafficManager.h"

using engine::TrafficManager;

void DestroyGameObject::Update() {
  if (isAuto || isStaticMan || !myRoot) return;
  TrafficManager* manager = TrafficManager::Instance.get();
  if (!manager || !manager->player) return;
  if (glm::distance(transform()->position(), manager->player->position()) > clearDistance)
    engine::Destroy(myRoot.get());
}

void DestroyGameObject::OnDestroy() {
  TrafficManager* manager = TrafficManager::Instance.get();
  if (!manager) return;
  // The flags are independent: an object with two set lowers two counts.
  if (human) --manager->pedestrianCount;
  if (vehicle) --manager->vehicleCount;
  if (PoliceChase) --manager->chaseVehicleCount;
}
