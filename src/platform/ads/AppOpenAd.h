// A primary app-open ad, loaded like the rewarded interstitial through a
// static Load (with the screen orientation) whose completion runs on the
// SDK's worker thread. Show() presents it: presented and impression recorded
// on the next frame, dismissed when the player leaves it; failed-to-present
// when it cannot be shown (not loaded, already shown, another ad on screen).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/FullScreenAdState.h"
#include "platform/engine/Application.h"

namespace engine::ads {

class AppOpenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::optional<AdError>& error)>;

  static void Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                   LoadCallback onComplete);

  explicit AppOpenAd(std::shared_ptr<FullScreenAdState> state);  // for the SDK only
  AppOpenAd(const AppOpenAd&) = delete;
  AppOpenAd& operator=(const AppOpenAd&) = delete;

  bool CanShowAd() const;
  void Show();
  void Destroy();
  bool IsDestroyed() const;
  const std::string& adUnitId() const { return state_->adUnitId; }

 private:
  std::shared_ptr<FullScreenAdState> state_;

 public:
  AdEvent<const AdError&>& onAdFailedToPresentFullScreenContent;
  AdEvent<>& onAdDidPresentFullScreenContent;
  AdEvent<>& onAdDidRecordImpression;
  AdEvent<>& onAdDidDismissFullScreenContent;
  AdEvent<const AdValue&>& onPaidEvent;
};

}  // namespace engine::ads
