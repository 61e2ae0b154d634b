/*
 * Loads an ad through a static call and lets the game show the object it receives. The load
 * template makes the state and the ad together and keeps the ad in its completion, so the caller
 * gets it only when the load fills; otherwise it gets null and the error.
 */
#include "platform/ads/RewardedInterstitialAd.h"

#include <utility>

#include "platform/ads/AdSdkPump.h"
#include "platform/ads/AdSimulation.h"
#include "platform/ads/LoadFullScreenAd.h"

namespace engine::ads {

void RewardedInterstitialAd::Load(const std::string& adUnitId, const AdRequest& /*request*/, LoadCallback onComplete) {
  LoadFullScreenAd<RewardedInterstitialAd>(FullScreenKind::RewardedInterstitial, adUnitId, std::move(onComplete));
}

// The pending load holds the same state, so the references bound here are to the very events the
// simulation reports on.
RewardedInterstitialAd::RewardedInterstitialAd(std::shared_ptr<FullScreenAdState> state)
    : state_(std::move(state)),
      onAdFailedToPresentFullScreenContent(state_->failedToShow),
      onAdDidPresentFullScreenContent(state_->opened),
      onAdDidRecordImpression(state_->impression),
      onAdDidDismissFullScreenContent(state_->closed),
      onPaidEvent(state_->paid) {}

bool RewardedInterstitialAd::CanShowAd() const { return AdSimulation::Instance().IsLoaded(*state_); }

void RewardedInterstitialAd::Show(std::function<void(const Reward&)> onReward) {
  AdSdkPump::EnsureForCurrentEngine();
  auto& simulation = AdSimulation::Instance();
  // The class exposes no reward event, so this callback is the game's way to learn of the reward.
  simulation.SetShowRewardCallback(*state_, std::move(onReward));
  simulation.ShowFullScreen(state_);
}

void RewardedInterstitialAd::Destroy() { AdSimulation::Instance().DestroyFullScreen(*state_); }

}  // namespace engine::ads
