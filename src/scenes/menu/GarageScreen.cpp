/*
 * Builds the garage panel and connects it to the 3D bikes behind the canvas. BuildGarage creates
 * the hidden panel and its CarSelectionScript first, and the helpers then store the objects they
 * make in that script's fields. The showcase comes last and supplies the bikes, camera spots and
 * camera. refs carries data both ways: the level selection screen, main menu and world are read
 * from it, so they must be set beforehand, and the garage's own objects are written back for later
 * builders.
 */
#include "scenes/menu/GarageScreen.h"

#include "frontend/CarSelectionScript.h"
#include "frontend/MainMenuScript.h"
#include "frontend/RewardController.h"
#include "gameplay/CameraFollowPlayer.h"
#include "platform/audio/Assets.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFade.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/audio/GameClips.h"
#include "scenes/gameplay/HudWidgets.h"
#include "scenes/menu/GarageBackdrop.h"
#include "scenes/menu/GarageBikeCard.h"
#include "scenes/menu/GarageShowcase.h"
#include "scenes/menu/MainPanel.h"

namespace scenes {

namespace {

using engine::GameObject;

// Select and Purchase both use this slot, so they overlap unless just one of them is active.
const UiBox kActionSlot = InBannerFreeArea({0, -365}, {380, 120});

GameObject* Button(GameObject* panel, const char* name, const UiBox& box, const char* caption) {
  return AddPlainButton(panel, name, box, caption)->gameObject();
}

// No click handlers are attached here: the script binds them itself through the fields filled
// below, so each field has to be set.
void BuildButtons(GameObject* panel, CarSelectionScript* garage) {
  garage->previousButton = Button(panel, "Previous", UiBox{{0, 0.5f}, {870, -60}, {140, 220}}, "<");
  garage->nextButton = Button(panel, "Next", UiBox{{1, 0.5f}, {-110, -60}, {140, 220}}, ">");
  garage->selectButton = Button(panel, "Select", kActionSlot, "SELECT");
  garage->purchaseButton = Button(panel, "Purchase", kActionSlot, "BUY");
  garage->backButton = Button(panel, "Back", MenuScreenBack(), "BACK");
  // The price and its coin are children of the bar, so switching this one object shows or hides
  // them together.
  GameObject* priceBar =
      AddPanelBox(panel, "PriceBar", InBannerFreeArea({0, -225}, {380, 100}), palette::kPanel)->gameObject();
  AddLabel(priceBar, "Price", UiBox{{0.5f, 0.5f}, {32, 0}, {300, 100}}, "0", 56)->color = palette::kCoin;
  AddIcon(priceBar, "Icon", UiBox{{0, 0.5f}, {56, 0}, {64, 64}}, engine::IconShape::Coin, palette::kCoin);
  garage->priceBar = priceBar;
}

// The grant behind the button is the unlock-everything countdown: each
// rewarded video counts one toward it.
void BuildUnlockAll(GameObject* panel, CarSelectionScript* garage, MenuRefs& refs) {
  engine::Button* button = AddPlainButton(panel, "UnlockAll", UiBox{{1, 1}, {-260, -310}, {420, 110}}, "UNLOCK ALL");
  auto* reward = button->gameObject()->AddComponent<RewardController>();
  // The click starts the video, and the component's completion event then calls UnlockAll on the
  // main menu. Methods are bound by name as strings, which the compiler does not check, so
  // renaming one means changing it here too.
  button->onClick.AddBinding(reward, "PlayRewardedVideo");
  if (refs.mainMenu) reward->adCompletedEvent.AddBinding(refs.mainMenu, "UnlockAll");
  garage->UnlockAllButton = button->gameObject();
}

// Success and Failure have to stay the first and second children, as the layout in the header
// lists them by index. They share one box, so only one is meant to be seen at a time.
void BuildPurchasePanel(GameObject* panel, CarSelectionScript* garage) {
  GameObject* result = AddScreen(panel, "PurchasePanel");
  AddLabel(result, "Success", InBannerFreeArea({0, 80}, {1000, 120}), "PURCHASE SUCCESSFUL!", 64);
  AddLabel(result, "Failure", InBannerFreeArea({0, 80}, {1000, 120}), "NOT ENOUGH COINS", 64);
  AddButton(result, "Close", InBannerFreeArea({0, -120}, {300, 110}), "OK", garage, "ClosePurchasePannel");
  garage->purchasePannel = result;
}

}  // namespace

void BuildGarage(GameObject* canvas, MenuRefs& refs) {
  GameObject* panel = AddPanel(canvas, "Garage", Stretch());
  panel->AddComponent<engine::UiFade>();
  // Hidden before it wakes: the script sets the garage up when it first opens.
  panel->SetActive(false);
  auto* garage = panel->AddComponent<CarSelectionScript>();
  garage->buttonclicksound = engine::Assets::Clip(clips::kButtonClick);
  garage->_LSSobject = refs.levelSelectionScreen;
  // Looked up once, here, so the canvas must already have its "Backdrop" child. Sitting on the
  // panel, the component follows the panel being opened and closed.
  panel->AddComponent<GarageBackdrop>()->backdrop = canvas->FindChild("Backdrop");
  AddTitle(panel, "Title", MenuScreenTitle(), "GARAGE", 72);
  BuildButtons(panel, garage);
  // The balance a purchase draws on, at the foot of the bike's card.
  GarageBikeCard* card = BuildGarageBikeCard(panel, {1530, 513}, garage);
  // Parented to the card and anchored to its foot, so the balance moves with the card. It takes up
  // 16 to 80 above the bottom edge, below the last bar.
  refs.coins2 = AddBalanceDisplay(card->gameObject(), "GarageCoins", UiBox{{0.5f, 0}, {0, 48}, {352, 64}}, "COINS",
                                  engine::IconShape::Coin);
  BuildUnlockAll(panel, garage, refs);
  BuildPurchasePanel(panel, garage);

  // Uses the menu's world when there is one and otherwise creates a root object to hold the
  // showcase.
  const GarageShowcase showcase = BuildGarageShowcase(refs.world ? refs.world : GameObject::Create("World"));
  // The bikes and the camera spots are in the same order, so index n - 1 means bike n in both; a
  // change to one order must be made in the other.
  garage->allCars = showcase.allCars;
  garage->Cameraposition = showcase.cameraSpots;
  garage->cam = showcase.camera;
  refs.garage = panel;
  refs.carSelection = garage;
}

// CarSelectionScript brings its own binder, while GarageBackdrop is registered here, with its
// field exposed under the name "backdrop".
void BindGarageSceneTypes() {
  BindCarSelectionScript();
  engine::Registry::Instance().Class<GarageBackdrop>(
      "GarageBackdrop", [](engine::ClassBinder<GarageBackdrop>& b) { b.Field("backdrop", &GarageBackdrop::backdrop); });
}

}  // namespace scenes
