/*
 * Lays out the main panel: title, tagline, the large navigation buttons, the smaller page buttons,
 * Quit and the promotion content. Most buttons name an operation on the menu script, which does
 * the work at the press; Quit also opens the confirmation through its own listener. The balance
 * display built here is shared with the top bar. Boxes are mostly offsets from the centre of the
 * banner-free area, so the layout moves with that area.
 */
#include "scenes/menu/MainPanel.h"

#include "frontend/MainMenuScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFade.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/menu/MainPanelPromo.h"

namespace scenes {

namespace {

const engine::Vector2 kWideButton{520, 110};
const engine::Vector2 kSmallButton{340, 100};

// Offsets from the centre of the area the banners leave free.
UiBox At(float x, float y, engine::Vector2 size) { return InBannerFreeArea({x, y}, size); }

// Two of them above the medium banner's slot, left of the free area; the
// rest along the free area's foot.
void AddPageButtons(engine::GameObject* panel, MainMenuScript* menu) {
  // Anchored to the canvas's bottom left corner instead of the free area. With centres at 200 and
  // 580 and a width of 340, the buttons span 30 to 370 and 410 to 750, a gap of 40.
  AddButton(panel, "MoreApps", UiBox{{0, 0}, {200, 742}, kSmallButton}, "MORE APPS", menu, "MoreApps");
  AddButton(panel, "MoreGames", UiBox{{0, 0}, {580, 742}, kSmallButton}, "MORE GAMES", menu, "btn_MoreGameClick");
  AddButton(panel, "RateUs", At(-380, -405, kSmallButton), "RATE US", menu, "RateUs");
  AddButton(panel, "PrivacyPolicy", At(0, -405, kSmallButton), "PRIVACY", menu, "PrivacyPolicy");
}

// The confirmation is looked up at the press: it is built later, to draw on top.
void AddQuitButton(engine::GameObject* panel, MainMenuScript* menu) {
  engine::Button* quit = AddButton(panel, "Quit", At(380, -405, {260, 100}), "QUIT", menu, "ButtonClickSound");
  // Holds a Ref, not the raw pointer, so that a press after the menu is gone does nothing. A
  // confirmation that was never set is skipped as well.
  quit->onClick.AddListener([owner = engine::Ref<MainMenuScript>(menu)] {
    if (!owner) return;
    if (engine::GameObject* confirmation = owner->exitPannel.get()) confirmation->SetActive(true);
  });
}

}  // namespace

engine::GameObject* AddBalanceDisplay(engine::GameObject* parent, const std::string& name, const UiBox& box,
                                      const std::string& caption, engine::IconShape icon) {
  engine::GameObject* display = AddPanelBox(parent, name, box, palette::kPanel)->gameObject();
  // For a 384 by 88 box the icon side is 60: the icon spans x 16 to 76 and the caption 84 to 188,
  // while the value's box ends 20 units short of the right edge.
  const float side = box.size.y - 28;
  const UiBox valueBox{{1, 0.5f}, {-box.size.x * 0.26f - 20, 0}, {box.size.x * 0.52f, box.size.y}};
  // Added before the caption and icon to become child 0, the one the top bar fetches to attach its
  // coin counter.
  AddLabel(display, "Value", valueBox, "0", 44)->alignment = engine::TextAnchor::MiddleRight;
  engine::Text* label =
      AddLabel(display, "Caption", UiBox{{0, 0.5f}, {side + 24 + 52, 0}, {104, box.size.y}}, caption, 22);
  label->alignment = engine::TextAnchor::MiddleLeft;
  label->color = palette::kSkyHorizon;
  // Any icon other than the coin takes the XP colour.
  AddIcon(display, "Icon", UiBox{{0, 0.5f}, {16 + side / 2, 0}, {side, side}}, icon,
          icon == engine::IconShape::Coin ? palette::kCoin : palette::kXp);
  return display;
}

void BuildMainPanel(MenuRefs& refs) {
  MainMenuScript* menu = refs.mainMenu;
  engine::GameObject* panel = AddPanel(refs.canvas, "MainPanel", Stretch());
  panel->AddComponent<engine::UiFade>();
  AddTitle(panel, "Title", At(0, 265, {1100, 130}), "Crust Courier", 120)->color = palette::kCoin;
  AddLabel(panel, "Tagline", At(0, 185, {1100, 50}), "HOT PIZZA, FAST WHEELS", 28)->color = palette::kPanelLight;
  AddButtonIcon(AddButton(panel, "Play", At(0, 75, kWideButton), "PLAY", menu, "PlayLevelSelection"),
                engine::IconShape::Play);
  AddButton(panel, "Garage", At(-285, -65, kWideButton), "GARAGE", menu, "CarSelection");
  AddButtonIcon(AddButton(panel, "Store", At(285, -65, kWideButton), "STORE", menu, "OpenStore"),
                engine::IconShape::Cart);
  AddButtonIcon(AddButton(panel, "FreeCoins", At(0, -205, kWideButton), "FREE COINS", menu, "WatchVideoStorepanel"),
                engine::IconShape::Video);
  AddPageButtons(panel, menu);
  AddQuitButton(panel, menu);
  // Comes after the buttons so that the rating cover, a child of this panel, draws over them.
  AddPromotionAndRating(panel);
  refs.mainPanel = panel;
}

}  // namespace scenes
