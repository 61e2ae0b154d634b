/*
 * Builds the main menu scene in code: a world root, a controller object with the menu script, and
 * a canvas that holds the screens. One MenuRefs travels through the screen builders, which fill in
 * what they create and can read what earlier ones left. Its contents are copied into the menu
 * script at the end. The whole builder is registered with the scene manager under the scene's
 * name.
 */
#include "scenes/menu/MainMenuScene.h"

#include "frontend/BackKey.h"
#include "frontend/CarSelectionScript.h"
#include "frontend/LevelSelectionHandler.h"
#include "frontend/MainMenuScript.h"
#include "frontend/MenuToast.h"
#include "platform/audio/Assets.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiObjects.h"
#include "scenes/ArtPalette.h"
#include "scenes/audio/GameClips.h"
#include "scenes/gameplay/HudWidgets.h"
#include "scenes/menu/GarageScreen.h"
#include "scenes/menu/LevelSelectionScreen.h"
#include "scenes/menu/MainPanel.h"
#include "scenes/menu/MenuRefs.h"
#include "scenes/menu/MenuToastBuilder.h"
#include "scenes/menu/QuitPanel.h"
#include "scenes/menu/SettingsPanel.h"
#include "scenes/menu/StorePanel.h"
#include "scenes/menu/WatchVideoStorePanel.h"

namespace scenes {

namespace {

const engine::Color kBackdrop = palette::kPanel;

engine::GameObject* AddMenuCanvas() {
  engine::GameObject* canvas = engine::CreateUiObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  AddImage(canvas, "Backdrop", Stretch(), kBackdrop)->topColor = palette::kSkyZenith;
  return canvas;
}

// Must run after the builders: it copies the references as they stand, so one filled later would
// not reach the menu. The toast is absent here because BuildScreens sets it directly.
void WireMenu(MainMenuScript& menu, const MenuRefs& refs) {
  menu._MMobject = refs.mainPanel;
  menu._LSSobject = refs.levelSelectionScreen;
  menu.selectionPannel = refs.garage;
  menu.settingsPannel = refs.settingsPanel;
  menu.exitPannel = refs.exitPanel;
  menu.headerPannel = refs.headerPanel;
  menu.storePannel = refs.storePanel;
  menu.watchVideoStore = refs.watchVideoStorePanel;
  menu._COINSobject = refs.coins1;
  menu._COINSobject2 = refs.coins2;
  menu._COINSobject3 = refs.coins3;
  menu._XPobject = refs.xp;
  menu.CarSelectionSp = refs.carSelection;
  menu.LevelSelection = refs.levelSelection;
  menu.mmSound = engine::Assets::Clip(clips::kMenuMusic);
  menu.buttonClick = engine::Assets::Clip(clips::kButtonClick);
}

// Screens later in the canvas draw above earlier ones: the top bar goes over
// the menu's screens, the settings and the confirmation over them, and the
// toast over everything.
void BuildScreens(MenuRefs& refs) {
  // Expects refs.canvas and refs.mainMenu to be set already, since the builders parent their
  // objects to the one and bind buttons to the other.
  BuildMainPanel(refs);
  BuildLevelSelectionScreen(refs.canvas, refs);
  BuildGarage(refs.canvas, refs);
  BuildCoinStore(refs.canvas, refs);
  BuildWatchVideoStore(refs.canvas, refs);
  BuildMenuHeader(refs);
  BuildSettingsPanel(refs);
  BuildQuitPanel(refs);
  refs.mainMenu->toast = BuildMenuToast(refs.canvas);
}

}  // namespace

void BuildMainMenuScene() {
  // Lives only for this call, so whatever is needed later has to be copied into a component before
  // it returns.
  MenuRefs refs;
  refs.world = engine::GameObject::Create("World");
  refs.mainMenu = engine::GameObject::Create("MenuController")->AddComponent<MainMenuScript>();
  refs.canvas = AddMenuCanvas();
  BuildScreens(refs);
  // These are object names the builders give their buttons, such as "Close" on the rating card;
  // renaming a button means updating this list.
  BackKey::AddTo(refs.canvas, {"Back", "Close", "No"}, "Quit");
  WireMenu(*refs.mainMenu, refs);
}

void RegisterMainMenuScene(engine::SceneManager& scenes) { scenes.Register(kMainMenuScene, BuildMainMenuScene); }

}  // namespace scenes
