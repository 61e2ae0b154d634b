// The simulated ads as a player meets them in the window: banner strips at
// their positions and the full-screen card with its close button, drawn by
// ordinary UI objects on a canvas above every other one and kept across
// scene loads. Each frame, after the ad networks have reported, it shows
// what the simulation has on screen. While the ad keeps the app in the
// background no game frame runs, so the overlay goes on from the engine's
// background frames: it shows the card and takes its own presses and keys.
// Only the desktop game installs it: headless runs and scenario files drive
// the ads through their commands.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace engine::ads {

class AdBannerStrips;
class AdCard;

class AdOverlay : public Component, public FrameHook {
 public:
  // Above the game's screens and loading overlays.
  static constexpr int kSortingOrder = 30000;
  static constexpr const char* kObjectName = "AdOverlay";

  AdOverlay();
  ~AdOverlay() override;

  // The current engine's overlay, made the first time (a kept root object
  // "AdOverlay" with its canvas: "Banners" under it, then "Card").
  static AdOverlay* Install();

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void BackgroundUpdate() override;

  AdBannerStrips& banners() { return *banners_; }
  AdCard& card() { return *card_; }

 private:
  void Refresh();
  // In the background only the card takes presses: the game's buttons wait.
  void PressCardUnderPointer();
  bool IsOnOverlay(const GameObject* object) const;
  static bool BackKeyPressed();
  void Detach();

  std::unique_ptr<AdBannerStrips> banners_;
  std::unique_ptr<AdCard> card_;
  Engine* engine_ = nullptr;
};

}  // namespace engine::ads
