// The mode panel: free ride, driving tests, missions and career, the three
// bought ones under a lock whose buy button shows the price.
#include <string>

#include "frontend/LevelSelectionHandler.h"
#include "frontend/MainMenuScript.h"
#include "platform/ui/Button.h"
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

const engine::Color kLockShade{0.05f, 0.05f, 0.08f, 0.8f};
const engine::Vector2 kCardSize{520, 280};

// Two by two in the banners' free area, row by row from the top left.
UiBox CardSlot(int slot) {
  const float x = static_cast<float>(slot % 2) * 570 - 285;
  const float y = 180 - static_cast<float>(slot / 2) * 310;
  return InBannerFreeArea({x, y}, kCardSize);
}

struct ModeCard {
  const char* name;
  const char* caption;
  const char* play;  // the handler's operation
  int price;         // 0: free, no lock
  std::string_view flagKey;
  const char* buy;
};

const ModeCard kCards[] = {
    {"FreeRide", "FREE RIDE", "FreeModeClicked", 0, {}, nullptr},
    {"DrivingTests", "DRIVING TESTS", "DrivingLicenseModeClicked", L::kDrivingTestModePrice,
     PrefKeys::kUnlockedDrivingTestMode, "UnlockDrivingtestMode"},
    {"Missions", "MISSIONS", "MissionModeClicked", L::kMissionModePrice, PrefKeys::kUnlockedMissionMode,
     "UnlockMissionMode"},
    {"Career", "CAREER", "CareerModeClicked", L::kCareerModePrice, PrefKeys::kUnlockedCareerMode, "UnlockCareerMode"},
};

void AddLock(engine::Button* mode, const ModeCard& card, L* handler) {
  GameObject* lock = AddImage(mode->gameObject(), "Lock", Stretch(), kLockShade)->gameObject();
  AddLabel(lock, "Locked", UiBox{{0.5f, 0.5f}, {0, 50}, {360, 70}}, "LOCKED", 44);
  AddButton(lock, "Buy", UiBox{{0.5f, 0}, {0, 65}, {320, 100}}, std::to_string(card.price), handler, card.buy);
  auto* watch = mode->gameObject()->AddComponent<LevelSelectionModeLock>();
  watch->flagKey = std::string(card.flagKey);
  watch->lockObject = lock;
  watch->modeButton = mode;
}

void AddSwitch(engine::Button* button, GameObject* show, GameObject* hide) {
  auto* change = button->gameObject()->AddComponent<LevelSelectionPanelSwitch>();
  if (show) change->show.emplace_back(show);
  if (hide) change->hide.emplace_back(hide);
  button->onClick.AddBinding(change, "Switch");
}

}  // namespace

GameObject* BuildModePanel(GameObject* screen, L* handler, GameObject* testPanel, MenuRefs& refs) {
  GameObject* panel = AddPanel(screen, "ModePanel", Stretch());
  AddLabel(panel, "Title", MenuScreenTitle(), "SELECT MODE", 72);
  int slot = 0;
  for (const ModeCard& card : kCards) {
    engine::Button* mode = AddButton(panel, card.name, CardSlot(slot++), card.caption, handler, card.play);
    if (card.price > 0) AddLock(mode, card, handler);
    if (card.play == std::string_view("DrivingLicenseModeClicked")) {
      mode->onClick.AddBinding(handler, "Init_DrivingTestLevels");
      AddSwitch(mode, testPanel, nullptr);
    }
  }
  engine::Button* back = AddPlainButton(panel, "Back", MenuScreenBack(), "BACK");
  if (refs.mainMenu) back->onClick.AddBinding(refs.mainMenu, "BacktoMM");
  AddSwitch(back, refs.mainPanel.get(), screen);
  return panel;
}

}  // namespace scenes
