/*
 * Runs the timed interstitial show and the alternating rewarded show on top of the slot operations
 * that the derived manager supplies. ShowInt starts a coroutine that either waits, shows and calls
 * back itself, or leaves all of that to the LoadingAds overlay. The slot statuses are static and
 * shared, and ResetStatics puts them back to NotLoaded.
 */
#include "ads/Handler.h"

#include <utility>

#include "ads/LoadingAds.h"
#include "platform/engine/Log.h"

AdsLoadingStatus Handler::rAdStatus = AdsLoadingStatus::NotLoaded;
AdsLoadingStatus Handler::riAdStatus = AdsLoadingStatus::NotLoaded;
AdsLoadingStatus Handler::iAdStatus = AdsLoadingStatus::NotLoaded;
AdsLoadingStatus Handler::smallBannerStatus = AdsLoadingStatus::NotLoaded;
AdsLoadingStatus Handler::small2ndBannerStatus = AdsLoadingStatus::NotLoaded;
AdsLoadingStatus Handler::mediumBannerStatus = AdsLoadingStatus::NotLoaded;

namespace {
constexpr double kUnreadyWaitSeconds = 5.0;
constexpr double kDelayWaitSeconds = 2.5;
constexpr double kAfterShowWaitSeconds = 0.5;
}  // namespace

void Handler::ShowInt(AfterLoading afterLoading, bool isLoading, bool isDelay) {
  StartCoroutine(ShowIntSequence(std::move(afterLoading), isLoading, isDelay));
}

engine::Routine Handler::ShowIntSequence(AfterLoading afterLoading, bool isLoading, bool isDelay) {
  const bool ready = CheckInterstitialAdReady();
  isIAdLoaded = ready;
  if (isLoading) {
    HandOverToLoadingOverlay(ready, std::move(afterLoading));
    co_return;
  }
  // Time until afterLoading: 5 + 0.5 = 5.5 s when unready, 2.5 + 0.5 = 3 s when ready with
  // isDelay, 0.5 s when ready without it.
  if (!ready) co_await engine::WaitForSecondsRealtime{kUnreadyWaitSeconds};
  // Only an ad that was ready at the start earns the extra pause.
  if (isDelay && ready) co_await engine::WaitForSecondsRealtime{kDelayWaitSeconds};
  ShowInterstitialAd();
  co_await engine::WaitForSecondsRealtime{kAfterShowWaitSeconds};
  if (afterLoading) afterLoading();
}

void Handler::HandOverToLoadingOverlay(bool ready, AfterLoading afterLoading) {
  engine::GameObject* overlay = Loading.get();
  if (overlay == nullptr) return;  // no overlay in this scene: the sequence just ends
  if (auto* loadingAds = overlay->GetComponent<LoadingAds>()) {
    // Both values must be in place before SetActive, because LoadingAds::OnEnable reads isAdLoaded
    // to choose its delay.
    loadingAds->isAdLoaded = ready;
    LoadingAds::Notify = std::move(afterLoading);
  }
  overlay->SetActive(true);
}

bool Handler::ShowRewardedAdsBoth(RewardUserDelegate _delegate) {
  if (a == 1) {
    // Flipped before the show, so a refused show still passes the turn on. From 0 the calls go
    // video, interstitial, video.
    a = 0;
    return ShowRewardedInterstitialAd(std::move(_delegate));
  }
  if (a == 0) {
    a = 1;
    return ShowRewardedVideo(std::move(_delegate));
  }
  return false;
}

void Handler::ShowRewardVideo() {
  ShowRewardedAdsBoth([self = engine::Ref<Handler>(this)] {
    if (self) self->GiveReward();
  });
}

void Handler::GiveReward() { engine::Debug::Log("RewardGiven"); }

void Handler::ResetStatics() {
  rAdStatus = riAdStatus = iAdStatus = AdsLoadingStatus::NotLoaded;
  smallBannerStatus = small2ndBannerStatus = mediumBannerStatus = AdsLoadingStatus::NotLoaded;
}
