// The mode panel: free ride, driving tests, missions and career, the three
// bought ones under a lock whose buy button shows the price.
#include <string>

#include "frontend/LevelSelectionHandler.h"
#include "frontend/MainMenuScript.h"
#include "platform/ui/Button.h"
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
const engine::Vector2 kCardSize{400, 520};

UiBox CardSlot(int slot) {
  const float x = (static_cast<float>(slot) - 1.5f) * 460;
  return UiBox{{0.5f, 0.5f}, {x, 40}, kCardSize};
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
  AddLabel(lock, "Locked", UiBox{{0.5f, 0.5f}, {0, 60}, {360, 80}}, "LOCKED", 44);
  AddButton(lock, "Buy", UiBox{{0.5f, 0}, {0, 80}, {320, 110}}, std::to_string(card.price), handler, card.buy);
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
  AddLabel(panel, "Title", UiBox{{0.5f, 1}, {0, -110}, {1200, 110}}, "SELECT MODE", 72);
  int slot = 0;
  for (const ModeCard& card : kCards) {
    engine::Button* mode = AddButton(panel, card.name, CardSlot(slot++), card.caption, handler, card.play);
    if (card.price > 0) AddLock(mode, card, handler);
    if (card.play == std::string_view("DrivingLicenseModeClicked")) {
      mode->onClick.AddBinding(handler, "Init_DrivingTestLevels");
      AddSwitch(mode, testPanel, nullptr);
    }
  }
  engine::Button* back = AddPlainButton(panel, "Back", UiBox{{0, 0}, {200, 100}, {300, 110}}, "BACK");
  if (refs.mainMenu) back->onClick.AddBinding(refs.mainMenu, "BacktoMM");
  AddSwitch(back, refs.mainPanel.get(), screen);
  return panel;
}

}  // namespace scenes
