// The mode panel: free ride, driving tests, missions and career, the three
// bought ones under a lock whose buy button shows the price.
#include <string>

#include "frontend/LevelSelectionHandler.h"
#include "frontend/MainMenuScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFade.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"
#include "scenes/menu/LevelSelectionModeLock.h"
#include "scenes/menu/LevelSelectionPanelSwitch.h"
#include "scenes/menu/LevelSelectionParts.h"
#include "state/PrefKeys.h"

namespace scenes {

namespace {

using engine::GameObject;
using L = LevelSelectionHandler;

const engine::Vector2 kCardSize{520, 280};

// Two by two in the banners' free area, row by row from the top left.
UiBox CardSlot(int slot) {
  // The column comes from the remainder and the row from the integer division: slot 0 is at (-285,
  // 180), slot 1 at (285, 180), slot 2 at (-285, -130) and slot 3 at (285, -130). With cards of
  // 520 by 280, the steps of 570 and 310 leave gaps of 50 and 30.
  const float x = static_cast<float>(slot % 2) * 570 - 285;
  const float y = 180 - static_cast<float>(slot / 2) * 310;
  return InBannerFreeArea({x, y}, kCardSize);
}

// One card of the panel. `flagKey` and `buy` are read only when the price is above 0, so a free
// mode may leave them empty.
struct ModeCard {
  const char* name;
  const char* caption;
  const char* play;  // the handler's operation
  int price;         // 0: free, no lock
  std::string_view flagKey;
  const char* buy;
  engine::IconShape icon;
};

// The order here is the order of the slots, and four entries fill the two rows. `play` and `buy`
// must match the names of handler operations exactly, as they are bound as strings. Prices come
// from the handler's own constants, so the card shows the same number the handler defines.
const ModeCard kCards[] = {
    {"FreeRide", "FREE RIDE", "FreeModeClicked", 0, {}, nullptr, engine::IconShape::Play},
    {"DrivingTests", "DRIVING TESTS", "DrivingLicenseModeClicked", L::kDrivingTestModePrice,
     PrefKeys::kUnlockedDrivingTestMode, "UnlockDrivingtestMode", engine::IconShape::Clock},
    {"Missions", "MISSIONS", "MissionModeClicked", L::kMissionModePrice, PrefKeys::kUnlockedMissionMode,
     "UnlockMissionMode", engine::IconShape::Pin},
    {"Career", "CAREER", "CareerModeClicked", L::kCareerModePrice, PrefKeys::kUnlockedCareerMode, "UnlockCareerMode",
     engine::IconShape::Star},
};

// Covers a priced mode's card with a lock that carries the buy button. Everything drawn on the
// lock is its child, so hiding that one object uncovers the whole card.
void AddLock(engine::Button* mode, const ModeCard& card, L* handler) {
  // Opaque over the card, so the mode's name is written again on it, white.
  engine::Image* shade = AddImage(mode->gameObject(), "Lock", Stretch(), palette::kPanel);
  StylePanel(shade, palette::kPanel);
  GameObject* lock = shade->gameObject();
  AddLabel(lock, "Locked", UiBox{{0.5f, 1}, {0, -118}, {360, 40}}, "LOCKED", 28)->color = palette::kButtonDisabled;
  // Buy spans 16 to 112 above the card's foot, and the "LOCKED" line ends at 142, so the two stay
  // clear of each other on a card 280 high.
  engine::Button* buy =
      AddButton(lock, "Buy", UiBox{{0.5f, 0}, {0, 64}, {320, 96}}, std::to_string(card.price), handler, card.buy);
  AddButtonIcon(buy, engine::IconShape::Coin)->color = palette::kCoin;
  AddTitle(lock, "Name", UiBox{{0.5f, 1}, {0, -68}, {400, 64}}, card.caption, 44);
  AddIcon(lock, "Icon", UiBox{{0, 1}, {56, -56}, {56, 56}}, engine::IconShape::Lock, palette::kPanelLight);
  // The watcher sits on the mode's button rather than on the lock, so it does not go inactive
  // together with the object it hides.
  auto* watch = mode->gameObject()->AddComponent<LevelSelectionModeLock>();
  watch->flagKey = std::string(card.flagKey);
  watch->lockObject = lock;
  watch->modeButton = mode;
}

// Gives the button a component that shows one panel and hides another when clicked. Either may be
// null, and then that half of the switch is left out.
void AddSwitch(engine::Button* button, GameObject* show, GameObject* hide) {
  auto* change = button->gameObject()->AddComponent<LevelSelectionPanelSwitch>();
  if (show) change->show.emplace_back(show);
  if (hide) change->hide.emplace_back(hide);
  button->onClick.AddBinding(change, "Switch");
}

}  // namespace

// Reads testPanel and refs.mainPanel while building, so both must exist by then to be part of the
// switches.
GameObject* BuildModePanel(GameObject* screen, L* handler, GameObject* testPanel, MenuRefs& refs) {
  GameObject* panel = AddPanel(screen, "ModePanel", Stretch());
  panel->AddComponent<engine::UiFade>();
  AddTitle(panel, "Title", MenuScreenTitle(), "SELECT MODE", 72);
  int slot = 0;
  for (const ModeCard& card : kCards) {
    engine::Button* mode = AddButton(panel, card.name, CardSlot(slot++), card.caption, handler, card.play);
    AddButtonIcon(mode, card.icon, true);
    // Child 0 is the caption that AddButton made; the lock is added further down and does not take
    // its place.
    mode->gameObject()->GetChild(0)->GetComponent<engine::Text>()->face = engine::FontFace::Display;
    mode->gameObject()->GetChild(0)->GetComponent<engine::Text>()->fontSize = 48;
    if (card.price > 0) AddLock(mode, card, handler);
    // Compared through string_view because == on two char pointers would compare addresses, not
    // text.
    if (card.play == std::string_view("DrivingLicenseModeClicked")) {
      // This card gets two bindings on top of the one from the table: one sets up the test levels,
      // the other shows their panel. With no panel to hide, this switch leaves the mode panel as
      // it is.
      mode->onClick.AddBinding(handler, "Init_DrivingTestLevels");
      AddSwitch(mode, testPanel, nullptr);
    }
  }
  engine::Button* back = AddPlainButton(panel, "Back", MenuScreenBack(), "BACK");
  if (refs.mainMenu) back->onClick.AddBinding(refs.mainMenu, "BacktoMM");
  // Hides the whole selection screen, not just this panel, and brings the main panel back.
  AddSwitch(back, refs.mainPanel.get(), screen);
  return panel;
}

}  // namespace scenes
