// A primary rewarded interstitial. There is no public constructor: the
// static Load asks the network, and the completion (on the SDK's worker
// thread) receives the loaded ad, or none and the error. Show(callback)
// presents it: presented and impression recorded on the next frame; watched
// to the end, the callback gets the reward, then dismissed; closed early,
// dismissed only. A show that cannot present reports failed-to-present.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/FullScreenAdState.h"

namespace engine::ads {

class RewardedInterstitialAd {
 public:
  using LoadCallback =
      std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, const std::optional<AdError>& error)>;

  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onComplete);

  explicit RewardedInterstitialAd(std::shared_ptr<FullScreenAdState> state);  // for the SDK only
  RewardedInterstitialAd(const RewardedInterstitialAd&) = delete;
  RewardedInterstitialAd& operator=(const RewardedInterstitialAd&) = delete;

  bool CanShowAd() const;  // loaded and not shown yet
  void Show(std::function<void(const Reward&)> onReward);
  void Destroy();
  const std::string& adUnitId() const { return state_->adUnitId; }

 private:
  std::shared_ptr<FullScreenAdState> state_;

 public:
  AdEvent<const AdError&>& onAdFailedToPresentFullScreenContent;
  AdEvent<>& onAdDidPresentFullScreenContent;
  AdEvent<>& onAdDidRecordImpression;
  AdEvent<>& onAdDidDismissFullScreenContent;
  AdEvent<const AdValue&>& onPaidEvent;
};

}  // namespace engine::ads
