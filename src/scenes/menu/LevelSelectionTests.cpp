// The driving-test panel: the beginner, advance and pro licence tests.
#include <string>

#include "frontend/LevelSelectionHandler.h"
#include "frontend/MainMenuScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFade.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"
#include "scenes/menu/LevelSelectionPanelSwitch.h"
#include "scenes/menu/LevelSelectionParts.h"
#include "scenes/menu/LevelSelectionScreen.h"

namespace scenes {

namespace {

using engine::GameObject;

// Object names and captions run in parallel, indexed by test number minus one. Raising
// kDrivingTests without extending both would leave null entries.
const char* const kTestNames[kDrivingTests] = {"Beginner", "Advance", "Pro"};
const char* const kTestCaptions[kDrivingTests] = {"BEGINNER\nLICENCE", "ADVANCE\nLICENCE", "PRO\nLICENCE"};

}  // namespace

GameObject* BuildDrivingTestPanel(GameObject* screen, LevelSelectionHandler* handler) {
  GameObject* panel = AddPanel(screen, "DrivingTestPanel", Stretch());
  panel->AddComponent<engine::UiFade>();
  panel->SetActive(false);
  AddTitle(panel, "Title", MenuScreenTitle(), "DRIVING TESTS", 72);
  for (int test = 1; test <= kDrivingTests; ++test) {
    // Tests 1, 2 and 3 land at x -370, 0 and 370, which leaves 30 units between the 340-wide
    // buttons. The 2 is the middle test of three, so it depends on kDrivingTests.
    const float x = static_cast<float>(test - 2) * 370;
    // The argument is the one-based test number as text, "1" for Beginner up to "3" for Pro.
    AddButton(panel, kTestNames[test - 1], InBannerFreeArea({x, 0}, {340, 340}), kTestCaptions[test - 1], handler,
              "DrivingTestPlayLevel", {std::to_string(test)});
  }
  return panel;
}

// Needs both panels built. Without a menu script the button loses only its click sound; the switch
// is bound either way.
void AddDrivingTestBack(GameObject* testPanel, GameObject* modePanel, MenuRefs& refs) {
  engine::Button* back = AddPlainButton(testPanel, "Back", MenuScreenBack(), "BACK");
  if (refs.mainMenu) back->onClick.AddBinding(refs.mainMenu, "ButtonClickSound");
  auto* change = back->gameObject()->AddComponent<LevelSelectionPanelSwitch>();
  change->show.emplace_back(modePanel);
  change->hide.emplace_back(testPanel);
  back->onClick.AddBinding(change, "Switch");
}

}  // namespace scenes
