/*
 * Gives callers an app-open ad object that keeps no state of its own: it holds a shared
 * FullScreenAdState, and AdSimulation does the work on it. Load passes the app-open kind to the
 * common loader, and the events are references into that state.
 */
#include "platform/ads/AppOpenAd.h"

#include <utility>

#include "platform/ads/AdSdkPump.h"
#include "platform/ads/AdSimulation.h"
#include "platform/ads/LoadFullScreenAd.h"

namespace engine::ads {

// The orientation only matters to a real network's creative choice.
void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation /*orientation*/, const AdRequest& /*request*/,
                     LoadCallback onComplete) {
  LoadFullScreenAd<AppOpenAd>(FullScreenKind::AppOpen, adUnitId, std::move(onComplete));
}

// The references bind to events inside state_, which is declared before them and so initialised
// first.
AppOpenAd::AppOpenAd(std::shared_ptr<FullScreenAdState> state)
    : state_(std::move(state)),
      onAdFailedToPresentFullScreenContent(state_->failedToShow),
      onAdDidPresentFullScreenContent(state_->opened),
      onAdDidRecordImpression(state_->impression),
      onAdDidDismissFullScreenContent(state_->closed),
      onPaidEvent(state_->paid) {}

bool AppOpenAd::CanShowAd() const { return AdSimulation::Instance().IsLoaded(*state_); }

void AppOpenAd::Show() {
  // The opening is a scheduled report, so the engine's pump is ensured before the show is queued.
  AdSdkPump::EnsureForCurrentEngine();
  AdSimulation::Instance().ShowFullScreen(state_);
}

void AppOpenAd::Destroy() { AdSimulation::Instance().DestroyFullScreen(*state_); }

bool AppOpenAd::IsDestroyed() const { return AdSimulation::Instance().IsDestroyed(*state_); }

}  // namespace engine::ads
