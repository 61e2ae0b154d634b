// What the simulated primary network keeps of one full-screen ad object
// (interstitial, rewarded, rewarded interstitial, app-open): its unit, its
// load state and every event it can report. The public ad classes expose the
// events under their own names; pending callbacks hold this state, so an ad
// object dropped by the game still reports what was already under way.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/ads/AdError.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/AdValue.h"
#include "platform/ads/Reward.h"

namespace engine::ads {

enum class FullScreenKind { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

class FullScreenAdState {
 public:
  FullScreenAdState(FullScreenKind kind, std::string adUnitId) : kind(kind), adUnitId(std::move(adUnitId)) {}

  const FullScreenKind kind;
  const std::string adUnitId;

  AdEvent<> loaded;
  AdEvent<const AdError&> failedToLoad;
  AdEvent<> opened;  // opening / presented full-screen content
  AdEvent<> impression;
  AdEvent<const AdError&> failedToShow;
  AdEvent<const Reward&> earnedReward;
  AdEvent<> closed;  // closed / dismissed full-screen content
  AdEvent<const AdValue&> paid;

  // Guarded by the simulation's lock.
  bool filled = false;  // a load was filled and the ad has not been shown since
  bool shownOnce = false;
  bool destroyed = false;  // Destroy(): no more reports
  // The reward callback handed to the latest Show() (rewarded kinds).
  std::function<void(const Reward&)> showRewardCallback;
};

}  // namespace engine::ads
