#include "scenes/menu/MainPanel.h"

#include "frontend/MainMenuScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace scenes {

namespace {

const engine::Color kCard{0.12f, 0.10f, 0.09f, 0.85f};
const engine::Vector2 kWideButton{520, 130};
const engine::Vector2 kSmallButton{340, 100};

UiBox At(float x, float y, engine::Vector2 size) { return UiBox{{0.5f, 0.5f}, {x, y}, size}; }

void AddPageButtons(engine::GameObject* panel, MainMenuScript* menu) {
  AddButton(panel, "MoreApps", At(-630, -330, kSmallButton), "MORE APPS", menu, "MoreApps");
  AddButton(panel, "MoreGames", At(-210, -330, kSmallButton), "MORE GAMES", menu, "btn_MoreGameClick");
  AddButton(panel, "RateUs", At(210, -330, kSmallButton), "RATE US", menu, "RateUs");
  AddButton(panel, "PrivacyPolicy", At(630, -330, kSmallButton), "PRIVACY", menu, "PrivacyPolicy");
}

// The confirmation is looked up at the press: it is built later, to draw on top.
void AddQuitButton(engine::GameObject* panel, MainMenuScript* menu) {
  engine::Button* quit =
      AddButton(panel, "Quit", UiBox{{0, 0}, {200, 90}, {260, 100}}, "QUIT", menu, "ButtonClickSound");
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
  AddLabel(panel, "Title", At(0, 300, {1400, 160}), "Crust Courier", 110);
  AddButton(panel, "Play", At(0, 110, kWideButton), "PLAY", menu, "PlayLevelSelection");
  AddButton(panel, "Garage", At(-560, -80, kWideButton), "GARAGE", menu, "CarSelection");
  AddButton(panel, "Store", At(0, -80, kWideButton), "STORE", menu, "OpenStore");
  AddButton(panel, "FreeCoins", At(560, -80, kWideButton), "FREE COINS", menu, "WatchVideoStorepanel");
  refs.coins2 = AddBalanceDisplay(panel, "GarageCoins", At(-560, -220, {360, 80}), "COINS");
  refs.coins3 = AddBalanceDisplay(panel, "StoreCoins", At(0, -220, {360, 80}), "COINS");
  AddPageButtons(panel, menu);
  AddQuitButton(panel, menu);
  refs.mainPanel = panel;
}

}  // namespace scenes
