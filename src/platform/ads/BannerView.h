// A primary banner view for one ad unit, created at a size and a screen
// position. A new view is shown (as the SDKs do) until Hide(); it is visible
// on screen while shown and filled, so a view shown before its load answers
// appears when the network fills it. The load answer (loaded or failed to
// load) comes on the SDK's worker thread after the network's latency.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/BannerState.h"

namespace engine::ads {

class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView() = default;
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void SetPosition(AdPosition position);
  // Off screen for good; no further reports.
  void Destroy();

  const std::string& adUnitId() const { return state_->adUnitId; }
  AdSize size() const { return state_->size; }
  AdPosition position() const;
  bool IsShown() const;  // shown and not destroyed (filled or not)

 private:
  std::shared_ptr<BannerState> state_;

 public:
  AdEvent<>& onAdLoaded;
  AdEvent<const AdError&>& onAdFailedToLoad;
  AdEvent<>& onAdOpening;
  AdEvent<>& onAdClosed;
  AdEvent<const AdValue&>& onPaidEvent;
};

}  // namespace engine::ads
