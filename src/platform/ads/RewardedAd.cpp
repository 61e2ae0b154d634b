/*
 * Gives the game one rewarded ad over a state shared with the simulation, whose events it exposes
 * by reference. Loading passes the state alone; showing first hands over the reward callback, then
 * asks for the ad to be presented.
 */
#include "platform/ads/RewardedAd.h"

#include "platform/ads/AdSdkPump.h"
#include "platform/ads/AdSimulation.h"

namespace engine::ads {

RewardedAd::RewardedAd(std::string adUnitId)
    : state_(std::make_shared<FullScreenAdState>(FullScreenKind::Rewarded, std::move(adUnitId))),
      onAdLoaded(state_->loaded),
      onAdFailedToLoad(state_->failedToLoad),
      onAdOpening(state_->opened),
      onAdFailedToShow(state_->failedToShow),
      onUserEarnedReward(state_->earnedReward),
      onAdClosed(state_->closed),
      onPaidEvent(state_->paid) {}

void RewardedAd::LoadAd(const AdRequest& /*request*/) {
  AdSdkPump::EnsureForCurrentEngine();
  AdSimulation::Instance().LoadFullScreen(state_);
}

bool RewardedAd::IsLoaded() const { return AdSimulation::Instance().IsLoaded(*state_); }

void RewardedAd::Show(std::function<void(const Reward&)> onReward) {
  AdSdkPump::EnsureForCurrentEngine();
  auto& simulation = AdSimulation::Instance();
  // This must come before the show, so that the callback is in place for whatever the show
  // reports. Calling Show() without an argument hands over an empty function.
  simulation.SetShowRewardCallback(*state_, std::move(onReward));
  simulation.ShowFullScreen(state_);
}

void RewardedAd::Destroy() { AdSimulation::Instance().DestroyFullScreen(*state_); }

}  // namespace engine::ads
