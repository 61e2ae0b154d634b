// The menu's top bar: the balances that count up each time it is shown.
#include "frontend/CoinsText.h"
#include "frontend/MainMenuScript.h"
#include "platform/ui/Button.h"
#include "scenes/ArtPalette.h"
#include "scenes/menu/MainPanel.h"

namespace scenes {

namespace {

const engine::Color kBar = palette::WithAlpha(palette::kPanelEdge, 0.92f);
// Just under the small banners, which take the top corners 131 units deep.
constexpr float kHeaderFromTop = 191;

engine::GameObject* AddCountingCoins(engine::GameObject* header) {
  engine::GameObject* display =
      AddBalanceDisplay(header, "Coins", UiBox{{0, 0.5f}, {232, 0}, {384, 88}}, "COINS", engine::IconShape::Coin);
  display->GetChild(0)->AddComponent<CoinsText>()->current = CoinsText::Currency::Coins;
  return display;
}

}  // namespace

void BuildMenuHeader(MenuRefs& refs) {
  engine::GameObject* header =
      AddImage(refs.canvas, "Header", UiBox{{0.5f, 1}, {0, -kHeaderFromTop}, {1920, 120}}, kBar)->gameObject();
  refs.coins1 = AddCountingCoins(header);
  // The XP shown is the menu's own write: the menu resets XP in its Start,
  // after a counter would already have read the old balance.
  refs.xp = AddBalanceDisplay(header, "XP", UiBox{{0, 0.5f}, {640, 0}, {384, 88}}, "XP", engine::IconShape::Star);
  AddButtonIcon(AddButton(header, "SettingsButton", UiBox{{0.5f, 0.5f}, {24, 0}, {272, 88}}, "SETTINGS", refs.mainMenu,
                          "Settings"),
                engine::IconShape::Gear);
  refs.headerPanel = header;
}

}  // namespace scenes
