// The ad-loading overlay that the interstitial show sequence can hand over
// to: the sequence leaves here whether an ad was ready and what to run after
// the ad, then activates the overlay's object. The overlay runs its loading
// bar faster when an ad is ready, shows the interstitial and then runs the
// follow-up.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Handler;
class LoadingProgress;

class LoadingAds : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr double kReadyShowDelay = 1.0;    // seconds, scaled
  static constexpr double kWaitingShowDelay = 3.0;  // no ad was ready: give it time to arrive
  static constexpr int kReadyFillRate = 65;         // percent per second
  static constexpr int kWaitingFillRate = 20;
  static constexpr double kNextScreenDelay = 0.1;

  engine::Ref<Handler> handler;  // whose interstitial is shown
  // The follow-up of the last sequence that handed over; never cleared.
  static Callback Notify;
  engine::Ref<LoadingProgress> progress;  // the overlay's loading bar
  // Whether an interstitial was ready when the overlay was asked for.
  bool isAdLoaded = false;

  void OnEnable() override;
  void ShowInt();
  void ShowNextScreen();

  static void ResetStatics() { Notify = nullptr; }
};
