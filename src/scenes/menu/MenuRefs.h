// Everything the main menu's scripts reference, gathered while "_MainMenu" is
// built. MainMenuScene makes the world, the controller object, the canvas and
// the main panel first, then calls each screen's builder in turn (level
// selection, garage, coin store, watch-video store), then builds the top bar,
// the settings and the quit confirmation, which draw above the screens. Every
// builder fills its own part below and may read what the earlier ones filled.
// At the end MainMenuScene copies these into MainMenuScript's fields.
//
// Builders (one per screen, each in its own file pair under src/scenes/menu/):
//   void BuildLevelSelectionScreen(engine::GameObject* canvas, MenuRefs& refs);  // fills "level selection"
//   void BuildGarage(engine::GameObject* canvas, MenuRefs& refs);                // fills "garage"
//   void BuildCoinStore(engine::GameObject* canvas, MenuRefs& refs);             // fills "coin store"
//   void BuildWatchVideoStore(engine::GameObject* canvas, MenuRefs& refs);       // fills "watch-video store"
// Each screen is built under `canvas` (1920x1080 units) and left hidden unless
// it says otherwise; 3D content (the garage's bikes and showcase camera) goes
// under `world`. Buttons that return to the main panel or play the menu click
// bind to `mainMenu` by operation name ("BacktoMM", "ButtonClickSound", ...).
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class MainMenuScript;
class LevelSelectionHandler;
class CarSelectionScript;
class StoreHandler;
class WatchVideoStore;
class RewardController;

namespace scenes {

struct MenuRefs {
  using ObjectRef = engine::Ref<engine::GameObject>;

  // Made by MainMenuScene before any builder runs.
  engine::GameObject* world = nullptr;   // scene root for 3D content
  engine::GameObject* canvas = nullptr;  // the menu's canvas ("/Canvas")
  MainMenuScript* mainMenu = nullptr;    // on "/MenuController"

  // Main menu (MainMenuScene: MainPanel, SettingsPanel, QuitPanel).
  ObjectRef mainPanel;               // _MMobject, "/Canvas/MainPanel"
  ObjectRef headerPanel;             // headerPannel, "/Canvas/Header" (coin and XP displays live here)
  ObjectRef settingsPanel;           // settingsPannel, "/Canvas/SettingsPanel"
  ObjectRef exitPanel;               // exitPannel, "/Canvas/QuitPanel"
  ObjectRef coins1, coins2, coins3;  // _COINSobject.._COINSobject3: child 0 holds the Text
  ObjectRef xp;                      // _XPobject: child 0 holds the Text

  // Level selection (L: BuildLevelSelectionScreen).
  ObjectRef levelSelectionScreen;  // _LSSobject; carries LevelSelectionHandler
  LevelSelectionHandler* levelSelection = nullptr;
  ObjectRef adsCaller;                                 // in-menu loading panel (LoadingProgress, LoadingAds)
  std::vector<RewardController*> missionVideoButtons;  // bound to VideoBtnAdComplete

  // Garage (L: BuildGarage).
  ObjectRef garage;  // selectionPannel; carries CarSelectionScript
  CarSelectionScript* carSelection = nullptr;

  // Coin store (M: BuildCoinStore).
  ObjectRef storePanel;  // storePannel; carries StoreHandler
  StoreHandler* store = nullptr;

  // Watch-video store (M: BuildWatchVideoStore).
  ObjectRef watchVideoStorePanel;  // watchVideoStore panel; carries WatchVideoStore
  WatchVideoStore* watchVideoStore = nullptr;
  ObjectRef coinsBar;                           // WatchVideoStore.CoinsBar (a CoinsText counter under it)
  std::vector<RewardController*> offerButtons;  // bound to WatchVideoAd(code)
};

}  // namespace scenes
