/*
 * Wraps one banner's shared state for callers and forwards each operation to AdSimulation, which
 * guards the changing fields with its lock. Constructing a view registers it there, and loading
 * answers later through the events.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdSdkPump.h"
#include "platform/ads/AdSimulation.h"

namespace engine::ads {

// state_ is declared before the event references, so it exists when they bind to it. The
// simulation keeps a weak pointer, so registration does not prolong the banner's life.
BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : state_(std::make_shared<BannerState>(std::move(adUnitId), size, position)),
      onAdLoaded(state_->loaded),
      onAdFailedToLoad(state_->failedToLoad),
      onAdOpening(state_->opening),
      onAdClosed(state_->closed),
      onPaidEvent(state_->paid) {
  AdSdkPump::EnsureForCurrentEngine();
  AdSimulation::Instance().CreateBanner(state_);
}

void BannerView::LoadAd(const AdRequest& /*request*/) {
  // Ensured again because the current engine may differ from the one at construction.
  AdSdkPump::EnsureForCurrentEngine();
  AdSimulation::Instance().LoadBanner(state_);
}

void BannerView::Show() { AdSimulation::Instance().SetBannerShown(*state_, true); }

void BannerView::Hide() { AdSimulation::Instance().SetBannerShown(*state_, false); }

void BannerView::SetPosition(AdPosition position) { AdSimulation::Instance().SetBannerPosition(*state_, position); }

void BannerView::Destroy() { AdSimulation::Instance().DestroyBanner(*state_); }

AdPosition BannerView::position() const { return AdSimulation::Instance().BannerPosition(*state_); }

bool BannerView::IsShown() const { return AdSimulation::Instance().BannerShown(*state_); }

}  // namespace engine::ads
