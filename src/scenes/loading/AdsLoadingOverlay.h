// The ads manager's "Loading" overlay: a full-screen loading bar
// (LoadingProgress) with the interstitial-before-play trigger (LoadingAds) on
// the same object, kept with the manager and hidden until an interstitial
// show sequence hands over to it.
#pragma once

#include "platform/engine/GameObject.h"

class Handler;

namespace scenes {

inline constexpr const char* kAdsLoadingOverlay = "Loading";

// Builds the overlay (a kept object, like the manager) and sets it as the
// manager's `Loading`; returns it (inactive).
engine::GameObject* BuildAdsLoadingOverlay(Handler& manager);

}  // namespace scenes
