/*
 * Enabling the overlay starts a chain of two timed calls: the interstitial, then the follow-up in
 * Notify. Set isAdLoaded beforehand, since OnEnable reads it only then.
 */
#include "ads/LoadingAds.h"

#include "ads/Handler.h"
#include "loading/bars/LoadingProgress.h"

LoadingAds::Callback LoadingAds::Notify;

void LoadingAds::OnEnable() {
  Invoke(
      "ShowInt", [this] { ShowInt(); }, isAdLoaded ? kReadyShowDelay : kWaitingShowDelay);
  if (progress) progress->multiplaxer = isAdLoaded ? kReadyFillRate : kWaitingFillRate;
}

void LoadingAds::ShowInt() {
  if (handler) handler->ShowInterstitialAd();
  Invoke(
      "ShowNextScreen", [this] { ShowNextScreen(); }, kNextScreenDelay);
}

void LoadingAds::ShowNextScreen() {
  if (Notify) Notify();
}
