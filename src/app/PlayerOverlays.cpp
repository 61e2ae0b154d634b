/*
 * Installs the ad overlay, telling its card whether this is a first launch, and then the store
 * overlay.
 */
#include "app/PlayerOverlays.h"

#include "platform/ads/overlay/AdCard.h"
#include "platform/ads/overlay/AdOverlay.h"
#include "platform/billing/overlay/StoreOverlay.h"

namespace app {

void InstallPlayerOverlays(bool firstLaunch) {
  engine::ads::AdOverlay::Install()->card().SetFirstLaunch(firstLaunch);
  engine::billing::StoreOverlay::Install();
}

}  // namespace app
