#include "platform/ads/overlay/AdOverlay.h"

#include "platform/ads/AdSimulation.h"
#include "platform/ads/overlay/AdBannerStrips.h"
#include "platform/ads/overlay/AdCard.h"
#include "platform/ads/overlay/AdOverlayWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiObjects.h"

namespace engine::ads {

AdOverlay::AdOverlay() = default;
AdOverlay::~AdOverlay() = default;

AdOverlay* AdOverlay::Install() {
  if (auto* existing = FindObjectOfType<AdOverlay>()) return existing;
  GameObject* root = CreateUiObject(kObjectName);
  DontDestroyOnLoad(root);
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  // Banners first: a full-screen ad covers them, as on the phone.
  auto banners = std::make_unique<AdBannerStrips>(AddStretched(root, "Banners"));
  auto card = std::make_unique<AdCard>(AddStretched(root, "Card"));
  auto* overlay = root->AddComponent<AdOverlay>();
  overlay->banners_ = std::move(banners);
  overlay->card_ = std::move(card);
  return overlay;
}

// LateUpdate: the networks' reports and the presses of this frame are in.
void AdOverlay::LateUpdate() {
  const auto& simulation = AdSimulation::Instance();
  banners_->Show(simulation.VisibleBanners());
  card_->Show(simulation.FullScreenAd(), Engine::Current().time().unscaledTime);
  if (card_->visible() && BackKeyPressed()) card_->PressClose();
}

// The phone's back key closes a full-screen ad as its close button would (it
// does nothing before the ad has opened, as the button is not there yet).
bool AdOverlay::BackKeyPressed() {
  return Input::GetKeyDown(KeyCode::Escape) || Input::GetGamepadButtonDown(GamepadButton::Back) ||
         Input::GetGamepadButtonDown(GamepadButton::Start);
}

}  // namespace engine::ads
