/*
 * Shows the simulated store's pending purchase as a card and passes the player's choice back.
 * Install builds the widgets once, hidden; LateUpdate then polls the store every frame, so the
 * card follows the store's state and keeps none of its own. Buttons and the back key both end in
 * PressBuy or PressCancel, which answer through BillingSimulation.
 */
#include "platform/billing/overlay/StoreOverlay.h"

#include "platform/ads/overlay/AdOverlayWidgets.h"
#include "platform/billing/BillingSimulation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiObjects.h"

namespace engine::billing {

namespace {

// The ad overlay's widget shapes serve this card as well.
using engine::ads::AddAt;
using engine::ads::AddCaption;
using engine::ads::AddFill;
using engine::ads::AddPress;
using engine::ads::AddStretched;

const Color kBackdrop{0, 0, 0, 0.6f};
const Color kSheet{0.97f, 0.97f, 0.98f, 1};
const Color kInk{0.10f, 0.10f, 0.12f, 1};
const Color kBuyFace{0.05f, 0.50f, 0.30f, 1};
const Color kCancelFace{0.85f, 0.86f, 0.88f, 1};
const Color kWhite{1, 1, 1, 1};

constexpr Rect kSheetRect{460, 200, 1000, 560};

// The store explains in text when no card is pending. This happens if a second press comes in the
// same frame, since the card stays visible until the next LateUpdate.
void Answer(PlayerAnswer answer) {
  const std::string why = BillingSimulation::Instance().PlayerAnswers(answer);
  if (!why.empty()) Debug::LogWarning("Store overlay: the answer did nothing: " + why);
}

bool BackKeyPressed() { return Input::GetKeyDown(KeyCode::Escape) || Input::GetGamepadButtonDown(GamepadButton::Back); }

}  // namespace

StoreOverlay* StoreOverlay::Install() {
  // Repeated calls return the same overlay, so there is never a second card from here.
  if (auto* existing = FindObjectOfType<StoreOverlay>()) return existing;
  GameObject* root = CreateUiObject(kObjectName);
  DontDestroyOnLoad(root);
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  auto* overlay = root->AddComponent<StoreOverlay>();
  overlay->Build(root);
  return overlay;
}

void StoreOverlay::Build(GameObject* root) {
  card_ = AddStretched(root, "Card");
  AddFill(AddStretched(card_, "Backdrop"), kBackdrop);
  AddPress(AddStretched(card_, "Blocker"), [] {});  // nothing beneath takes a press
  // Child positions below are relative to the sheet. The two buttons fill its width of 1000
  // evenly: 80 to 460 and 540 to 920, with 80 left at each edge and between them.
  GameObject* sheet = AddAt(card_, "Sheet", kSheetRect);
  AddFill(sheet, kSheet);
  AddCaption(AddAt(sheet, "Title", {0, 430, kSheetRect.width, 100}), "Confirm purchase", 56, kInk);
  product_ = AddCaption(AddAt(sheet, "Product", {0, 320, kSheetRect.width, 90}), "", 48, kInk);
  price_ = AddCaption(AddAt(sheet, "Price", {0, 220, kSheetRect.width, 90}), "", 64, kInk);
  GameObject* cancel = AddAt(sheet, "Cancel", {80, 50, 380, 120});
  AddFill(cancel, kCancelFace);
  // The callbacks hold a bare pointer to this overlay, which sits on the root object above the
  // buttons.
  AddPress(cancel, [this] { PressCancel(); });
  AddCaption(AddStretched(cancel, "Caption"), "Cancel", 48, kInk);
  GameObject* buy = AddAt(sheet, "Buy", {540, 50, 380, 120});
  AddFill(buy, kBuyFace);
  AddPress(buy, [this] { PressBuy(); });
  AddCaption(AddStretched(buy, "Caption"), "Buy", 48, kWhite);
  // Hidden until LateUpdate finds a purchase to confirm.
  card_->SetActive(false);
}

// LateUpdate: this frame's presses and purchase flows are in.
void StoreOverlay::LateUpdate() {
  const std::optional<ProductDetails> product = BillingSimulation::Instance().Confirming();
  // Read before SetActive changes it, because the back key test below needs to know whether the
  // card was already up last frame.
  const bool wasVisible = visible();
  card_->SetActive(product.has_value());
  if (!product) return;
  product_->text = product->title;
  price_->text = product->price;
  // A card that just opened does not take the key press that may have opened it.
  if (wasVisible && BackKeyPressed()) PressCancel();
}

bool StoreOverlay::visible() const { return card_ && card_->activeSelf(); }

void StoreOverlay::PressBuy() {
  // A press while the card is hidden is ignored silently, without the warning Answer would log.
  if (visible()) Answer(PlayerAnswer::Accept);
}

void StoreOverlay::PressCancel() {
  if (visible()) Answer(PlayerAnswer::Cancel);
}

}  // namespace engine::billing
