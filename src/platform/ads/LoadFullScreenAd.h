// The load of the full-screen kinds that an SDK loads through a static call
// with a completion (app-open, rewarded interstitial): the ad object is made
// up front and handed over only when the load fills.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdSdkPump.h"
#include "platform/ads/AdSimulation.h"
#include "platform/ads/FullScreenAdState.h"

namespace engine::ads {

template <typename Ad>
void LoadFullScreenAd(FullScreenKind kind, const std::string& adUnitId, typename Ad::LoadCallback onComplete) {
  AdSdkPump::EnsureForCurrentEngine();
  auto state = std::make_shared<FullScreenAdState>(kind, adUnitId);
  auto ad = std::make_shared<Ad>(state);
  AdSimulation::Instance().LoadFullScreen(state, [ad, onComplete](const std::optional<AdError>& error) {
    if (!onComplete) return;
    if (error)
      onComplete(nullptr, error);
    else
      onComplete(ad, std::nullopt);
  });
}

}  // namespace engine::ads
