// A primary full-screen interstitial for one ad unit. Load with a request;
// the answer comes after the network's latency on the SDK's worker thread
// (loaded or failed to load). Show() puts a loaded ad on screen: it reports
// opening on the next frame and closed when the player leaves it. Showing an
// ad that is not loaded reports failed-to-show. Every `+=` on an event adds
// one more handler.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/FullScreenAdState.h"

namespace engine::ads {

class InterstitialAd {
 public:
  explicit InterstitialAd(std::string adUnitId);
  ~InterstitialAd() = default;
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  void Show();
  // No further reports; the object stays safe to call (it does nothing).
  void Destroy();
  const std::string& adUnitId() const { return state_->adUnitId; }

 private:
  std::shared_ptr<FullScreenAdState> state_;

 public:
  AdEvent<>& onAdLoaded;
  AdEvent<const AdError&>& onAdFailedToLoad;
  AdEvent<>& onAdOpening;
  AdEvent<const AdError&>& onAdFailedToShow;
  AdEvent<>& onAdClosed;
  AdEvent<const AdValue&>& onPaidEvent;
};

}  // namespace engine::ads
