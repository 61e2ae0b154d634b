// The full-screen ad on screen, drawn as a card over the whole canvas: a
// backdrop that swallows every press (nothing of the game underneath takes
// one), a made-up game's creative, the ad's title and unit, a countdown
// ring for rewarded ads and videos,
// and the close button that tells the simulation what the player did.
// The close button acts as the card last showed it, so the player gets what
// the text promised.
#pragma once

#include <memory>
#include <optional>

#include "platform/ads/AdSimulation.h"
#include "platform/ads/overlay/AdCardContent.h"
#include "platform/ads/overlay/AdCreative.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace engine::ads {

class AdCard {
 public:
  // Builds the card, hidden, as `root` (which should cover the whole canvas).
  explicit AdCard(GameObject* root);

  // The ad on screen (none hides the card) at unscaled time `now`. The
  // countdown starts when the ad is first seen opened.
  void Show(const std::optional<AdSimulation::ShownFullScreenAd>& ad, double now);
  // What a press of the close button does.
  void PressClose();
  // Told by the app: on a first launch the first app-open card says
  // "Welcome"; every later one, and every one on a later launch, "Welcome back".
  void SetFirstLaunch(bool firstLaunch) { greeting_ = firstLaunch ? Greeting::Welcome : Greeting::WelcomeBack; }

  bool visible() const { return root_->activeSelf(); }
  const AdCardContent& content() const { return content_; }

 private:
  void Build();
  void Apply();

  GameObject* root_;
  Image* panel_ = nullptr;
  Text* title_ = nullptr;
  Text* detail_ = nullptr;
  Text* status_ = nullptr;
  Image* progress_ = nullptr;
  Text* seconds_ = nullptr;
  std::unique_ptr<CreativeArt> creative_;
  GameObject* close_ = nullptr;
  Text* closeCaption_ = nullptr;

  std::optional<AdSimulation::ShownFullScreenAd> shown_;
  std::optional<double> openedAt_;
  double countdownSeconds_ = 0;
  double secondsOpen_ = 0;
  AdCardContent content_;
  Greeting greeting_ = Greeting::WelcomeBack;
};

}  // namespace engine::ads
