/*
 * Gives the game one interstitial over a shared state: loading and showing pass that state to the
 * simulation, and reports come back through the events stored in it.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/AdSdkPump.h"
#include "platform/ads/AdSimulation.h"

namespace engine::ads {

// state_ is declared before the event references, so it is built first and they bind to events
// that already exist.
InterstitialAd::InterstitialAd(std::string adUnitId)
    : state_(std::make_shared<FullScreenAdState>(FullScreenKind::Interstitial, std::move(adUnitId))),
      onAdLoaded(state_->loaded),
      onAdFailedToLoad(state_->failedToLoad),
      onAdOpening(state_->opened),
      onAdFailedToShow(state_->failedToShow),
      onAdClosed(state_->closed),
      onPaidEvent(state_->paid) {}

void InterstitialAd::LoadAd(const AdRequest& /*request*/) {
  AdSdkPump::EnsureForCurrentEngine();
  AdSimulation::Instance().LoadFullScreen(state_);
}

bool InterstitialAd::IsLoaded() const { return AdSimulation::Instance().IsLoaded(*state_); }

void InterstitialAd::Show() {
  AdSdkPump::EnsureForCurrentEngine();
  AdSimulation::Instance().ShowFullScreen(state_);
}

void InterstitialAd::Destroy() { AdSimulation::Instance().DestroyFullScreen(*state_); }

}  // namespace engine::ads
