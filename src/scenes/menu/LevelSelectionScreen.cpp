/*
 * Assembles the level selection screen under the menu's canvas and registers its component types
 * for reflection. One hidden root object carries the fade and the handler; the panel builders hang
 * their panels beneath it, and those that make playable buttons get the handler to bind them to.
 * The finished panels then go into the handler's fields, and the root, handler and loading panel
 * into the shared MenuRefs, which the menu scene reads afterwards.
 */
#include "scenes/menu/LevelSelectionScreen.h"

#include "frontend/LevelSelectionHandler.h"
#include "platform/audio/Assets.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFade.h"
#include "scenes/ArtPalette.h"
#include "scenes/audio/GameClips.h"
#include "scenes/gameplay/HudWidgets.h"
#include "scenes/menu/LevelSelectionModeLock.h"
#include "scenes/menu/LevelSelectionPanelSwitch.h"
#include "scenes/menu/LevelSelectionParts.h"

namespace scenes {

namespace {

const engine::Color kScreenBackdrop = palette::kPanel;

}  // namespace

void BuildLevelSelectionScreen(engine::GameObject* canvas, MenuRefs& refs) {
  engine::Image* backdrop = AddImage(canvas, "LevelSelection", Stretch(), kScreenBackdrop);
  backdrop->topColor = palette::kSkyZenith;  // the menu's own sky, so the change of screen is calm
  engine::GameObject* screen = backdrop->gameObject();
  screen->AddComponent<engine::UiFade>();
  // Hidden before it wakes: opening the screen is what sets it up.
  screen->SetActive(false);
  auto* handler = screen->AddComponent<LevelSelectionHandler>();
  handler->buttonclicksound = engine::Assets::Clip(clips::kButtonClick);

  // The test and mode panels refer to each other. The test panel is built first, without its Back
  // button, so that the mode panel can take it as a target; Back is added once the mode panel
  // exists.
  engine::GameObject* testPanel = BuildDrivingTestPanel(screen, handler);
  engine::GameObject* modePanel = BuildModePanel(screen, handler, testPanel, refs);
  AddDrivingTestBack(testPanel, modePanel, refs);
  engine::GameObject* missionPanel = BuildMissionPanel(screen, handler, modePanel, refs);
  engine::GameObject* loadingPanel = BuildLoadingPanel(screen);

  // Filled only now that the panels exist, so the screen has to stay inactive up to here.
  handler->modeSelectionPannel = modePanel;
  handler->missionSelectionPannel = missionPanel;
  handler->adsCaller = loadingPanel;
  refs.levelSelectionScreen = screen;
  refs.levelSelection = handler;
  refs.adsCaller = loadingPanel;
}

void BindLevelSelectionSceneTypes() {
  BindLevelSelectionHandler();
  auto& registry = engine::Registry::Instance();
  // Back buttons bind to the operation by the string "Switch", so this name and theirs must stay
  // the same.
  registry.Class<LevelSelectionPanelSwitch>("LevelSelectionPanelSwitch",
                                            [](engine::ClassBinder<LevelSelectionPanelSwitch>& b) {
                                              b.Field("show", &LevelSelectionPanelSwitch::show);
                                              b.Field("hide", &LevelSelectionPanelSwitch::hide);
                                              b.Op("Switch", &LevelSelectionPanelSwitch::Switch);
                                            });
  registry.Class<LevelSelectionModeLock>("LevelSelectionModeLock", [](engine::ClassBinder<LevelSelectionModeLock>& b) {
    b.Field("flagKey", &LevelSelectionModeLock::flagKey);
    b.Field("lockObject", &LevelSelectionModeLock::lockObject);
    b.Field("modeButton", &LevelSelectionModeLock::modeButton);
    b.Op("IsBought", &LevelSelectionModeLock::IsBought);
    b.Op("Refresh", &LevelSelectionModeLock::Refresh);
  });
}

}  // namespace scenes
