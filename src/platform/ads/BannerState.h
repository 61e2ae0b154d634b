// What the simulated primary network keeps of one banner view: its unit,
// size, position, whether it is shown and filled, and its events. Shared by
// the BannerView and the callbacks under way.
#pragma once

#include <string>
#include <utility>

#include "platform/ads/AdError.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/AdValue.h"

namespace engine::ads {

class BannerState {
 public:
  BannerState(std::string adUnitId, AdSize size, AdPosition position)
      : adUnitId(std::move(adUnitId)), size(size), position(position) {}

  const std::string adUnitId;
  const AdSize size;

  AdEvent<> loaded;
  AdEvent<const AdError&> failedToLoad;
  AdEvent<> opening;  // the player opened the banner's full-screen content
  AdEvent<> closed;
  AdEvent<const AdValue&> paid;

  // Guarded by the simulation's lock.
  AdPosition position;
  bool shown = true;  // a new view is shown until hidden, as on the phone
  bool filled = false;
  bool destroyed = false;
};

}  // namespace engine::ads
