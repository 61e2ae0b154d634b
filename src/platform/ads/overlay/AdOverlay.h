// The simulated ads as a player meets them in the window: banner strips at
// their positions and the full-screen card with its close button, drawn by
// ordinary UI objects on a canvas above every other one and kept across
// scene loads. Each frame, after the ad networks have reported, it shows
// what the simulation has on screen. Only the desktop game installs it:
// headless runs and scenario files drive the ads through their commands.
#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace engine::ads {

class AdBannerStrips;
class AdCard;

class AdOverlay : public Component {
 public:
  // Above the game's screens and loading overlays.
  static constexpr int kSortingOrder = 30000;
  static constexpr const char* kObjectName = "AdOverlay";

  AdOverlay();
  ~AdOverlay() override;

  // The current engine's overlay, made the first time (a kept root object
  // "AdOverlay" with its canvas: "Banners" under it, then "Card").
  static AdOverlay* Install();

  void LateUpdate() override;

  AdBannerStrips& banners() { return *banners_; }
  AdCard& card() { return *card_; }

 private:
  static bool BackKeyPressed();

  std::unique_ptr<AdBannerStrips> banners_;
  std::unique_ptr<AdCard> card_;
};

}  // namespace engine::ads
