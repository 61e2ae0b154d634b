#include "scenes/menu/MainPanel.h"

#include "frontend/MainMenuScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/menu/MainPanelPromo.h"

namespace scenes {

namespace {

const engine::Color kCard{0.12f, 0.10f, 0.09f, 0.85f};
const engine::Vector2 kWideButton{520, 110};
const engine::Vector2 kSmallButton{340, 100};

// Offsets from the centre of the area the banners leave free.
UiBox At(float x, float y, engine::Vector2 size) { return InBannerFreeArea({x, y}, size); }

// Two of them above the medium banner's slot, left of the free area; the
// rest along the free area's foot.
void AddPageButtons(engine::GameObject* panel, MainMenuScript* menu) {
  AddButton(panel, "MoreApps", UiBox{{0, 0}, {200, 742}, kSmallButton}, "MORE APPS", menu, "MoreApps");
  AddButton(panel, "MoreGames", UiBox{{0, 0}, {580, 742}, kSmallButton}, "MORE GAMES", menu, "btn_MoreGameClick");
  AddButton(panel, "RateUs", At(-380, -405, kSmallButton), "RATE US", menu, "RateUs");
  AddButton(panel, "PrivacyPolicy", At(0, -405, kSmallButton), "PRIVACY", menu, "PrivacyPolicy");
}

// The confirmation is looked up at the press: it is built later, to draw on top.
void AddQuitButton(engine::GameObject* panel, MainMenuScript* menu) {
  engine::Button* quit = AddButton(panel, "Quit", At(380, -405, {260, 100}), "QUIT", menu, "ButtonClickSound");
  quit->onClick.AddListener([owner = engine::Ref<MainMenuScript>(menu)] {
    if (!owner) return;
    if (engine::GameObject* confirmation = owner->exitPannel.get()) confirmation->SetActive(true);
  });
}

}  // namespace

engine::GameObject* AddBalanceDisplay(engine::GameObject* parent, const std::string& name, const UiBox& box,
                                      const std::string& caption) {
  engine::GameObject* display = AddImage(parent, name, box, kCard)->gameObject();
  const UiBox valueBox{{0.65f, 0.5f}, {0, 0}, {box.size.x * 0.6f, box.size.y}};
  AddLabel(display, "Value", valueBox, "0", 44);
  AddLabel(display, "Caption", UiBox{{0.18f, 0.5f}, {0, 0}, {box.size.x * 0.35f, box.size.y}}, caption, 34);
  return display;
}

void BuildMainPanel(MenuRefs& refs) {
  MainMenuScript* menu = refs.mainMenu;
  engine::GameObject* panel = AddPanel(refs.canvas, "MainPanel", Stretch());
  AddLabel(panel, "Title", At(0, 255, {1100, 130}), "Crust Courier", 110);
  AddButton(panel, "Play", At(0, 95, kWideButton), "PLAY", menu, "PlayLevelSelection");
  AddButton(panel, "Garage", At(-285, -45, kWideButton), "GARAGE", menu, "CarSelection");
  AddButton(panel, "Store", At(285, -45, kWideButton), "STORE", menu, "OpenStore");
  refs.coins2 = AddBalanceDisplay(panel, "GarageCoins", At(-285, -165, {360, 80}), "COINS");
  refs.coins3 = AddBalanceDisplay(panel, "StoreCoins", At(285, -165, {360, 80}), "COINS");
  AddButton(panel, "FreeCoins", At(0, -280, kWideButton), "FREE COINS", menu, "WatchVideoStorepanel");
  AddPageButtons(panel, menu);
  AddQuitButton(panel, menu);
  AddPromotionAndRating(panel);
  refs.mainPanel = panel;
}

}  // namespace scenes
