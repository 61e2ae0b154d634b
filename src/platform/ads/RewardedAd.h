// A primary rewarded video for one ad unit, loaded like the interstitial.
// Show(callback) puts a loaded ad on screen: opening on the next frame; when
// the player watches it to the end, reward earned (onUserEarnedReward, then
// the callback handed to Show) and closed; when the player closes it early,
// closed only. Showing an ad that is not loaded reports failed-to-show.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/FullScreenAdState.h"

namespace engine::ads {

class RewardedAd {
 public:
  explicit RewardedAd(std::string adUnitId);
  ~RewardedAd() = default;
  RewardedAd(const RewardedAd&) = delete;
  RewardedAd& operator=(const RewardedAd&) = delete;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  void Show(std::function<void(const Reward&)> onReward = {});
  void Destroy();
  const std::string& adUnitId() const { return state_->adUnitId; }

 private:
  std::shared_ptr<FullScreenAdState> state_;

 public:
  AdEvent<>& onAdLoaded;
  AdEvent<const AdError&>& onAdFailedToLoad;
  AdEvent<>& onAdOpening;
  AdEvent<const AdError&>& onAdFailedToShow;
  AdEvent<const Reward&>& onUserEarnedReward;
  AdEvent<>& onAdClosed;
  AdEvent<const AdValue&>& onPaidEvent;
};

}  // namespace engine::ads
