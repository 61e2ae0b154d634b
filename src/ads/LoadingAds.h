// The ad-loading overlay that the interstitial show sequence can hand over
// to: the sequence leaves here whether an ad was ready and what to run after
// the ad, then activates the overlay's object. The overlay's own timing (its
// loading bar and the show it makes) comes with the loading screens; until
// then the object may carry no LoadingAds at all and is only activated.
#pragma once

#include <functional>

#include "platform/engine/Component.h"

class LoadingAds : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // The follow-up of the last sequence that handed over; never cleared.
  static Callback Notify;
  // Whether an interstitial was ready when the overlay was asked for.
  bool isAdLoaded = false;

  static void ResetStatics() { Notify = nullptr; }
};
