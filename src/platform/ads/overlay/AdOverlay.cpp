/*
 * Keeps one overlay object that mirrors the ad simulation on screen and passes presses to the
 * card. Install builds the canvas, the banner strips and the card; LateUpdate and BackgroundUpdate
 * then both call Refresh, which hands the simulation's current state to the two views. In normal
 * frames only the back key is handled here, while background frames also look for a press on the
 * card's buttons themselves.
 */
#include "platform/ads/overlay/AdOverlay.h"

#include "platform/ads/AdSimulation.h"
#include "platform/ads/overlay/AdBannerStrips.h"
#include "platform/ads/overlay/AdCard.h"
#include "platform/ads/overlay/AdOverlayWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/UiObjects.h"

namespace engine::ads {

// Defined here, where AdBannerStrips and AdCard are complete types, as the unique_ptr members need
// for deletion.
AdOverlay::AdOverlay() = default;
AdOverlay::~AdOverlay() { Detach(); }

void AdOverlay::Awake() {
  engine_ = &Engine::Current();
  engine_->AddHook(this);
}

void AdOverlay::OnDestroy() { Detach(); }

// Runs from both OnDestroy and the destructor; clearing engine_ makes the second call do nothing,
// so the hook is removed once.
void AdOverlay::Detach() {
  if (engine_) engine_->RemoveHook(this);
  engine_ = nullptr;
}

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
  // Refresh first, so that visible() below speaks of this frame's ad and not the last one's.
  Refresh();
  if (card_->visible() && BackKeyPressed()) card_->PressClose();
}

void AdOverlay::BackgroundUpdate() {
  // Both views are null until Install has assigned them, and Refresh dereferences them.
  if (!banners_ || !card_) return;
  Refresh();
  if (!card_->visible()) return;
  if (BackKeyPressed())
    card_->PressClose();
  else
    PressCardUnderPointer();
}

void AdOverlay::Refresh() {
  const auto& simulation = AdSimulation::Instance();
  banners_->Show(simulation.VisibleBanners());
  card_->Show(simulation.FullScreenAd(), Engine::Current().time().unscaledTime);
}

void AdOverlay::PressCardUnderPointer() {
  const auto& input = Engine::Current().input();
  std::optional<Vector2> point;
  for (const auto& touch : input.touches)
    if (touch.phase == TouchPhase::Began) point = touch.position;
  // One point is tested per frame: a mouse press replaces a touch, and among several new touches
  // the last wins.
  if (Input::GetMouseButtonDown(0)) point = Input::mousePosition();
  if (!point) return;
  const auto& app = Engine::Current().app();
  const Vector2 screen(static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight));
  const auto canvasPoint = ScreenToCanvas(*point, screen);
  Button* button = canvasPoint ? HitTestButton(*canvasPoint) : nullptr;
  // The hit test can also find a game button, so only one at or below the overlay's own object is
  // clicked.
  if (button && IsOnOverlay(button->gameObject())) button->Click();
}

bool AdOverlay::IsOnOverlay(const GameObject* object) const {
  for (; object; object = object->parent())
    if (object == gameObject()) return true;
  return false;
}

// The phone's back key closes a full-screen ad as its close button would (it
// does nothing before the ad has opened, as the button is not there yet).
bool AdOverlay::BackKeyPressed() {
  return Input::GetKeyDown(KeyCode::Escape) || Input::GetGamepadButtonDown(GamepadButton::Back) ||
         Input::GetGamepadButtonDown(GamepadButton::Start);
}

}  // namespace engine::ads
