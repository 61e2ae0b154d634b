// The level selection screen and the garage built by their scene builders
// in a headless engine, around a stand-in main menu: a MainMenuScript that
// never starts (no music, no banners) but is the menu's _instance, with a
// coin display, the main panel and the watch-video store panel.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/SoundManager.h"
#include "frontend/CarSelectionScript.h"
#include "frontend/LevelSelectionHandler.h"
#include "frontend/MainMenuScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "scenes/ClassWideState.h"
#include "scenes/SceneCatalog.h"
#include "scenes/audio/GameClips.h"
#include "scenes/menu/GarageScreen.h"
#include "scenes/menu/LevelSelectionScreen.h"
#include "scenes/menu/MenuRefs.h"

namespace menu_screens_test {

class MenuScreensTest : public ::testing::Test {
 public:
  using Sounds = TovikTools::SoundManager::SoundManager;

  MenuScreensTest() {
    engine::PlayerPrefs::Use(nullptr);
    scenes::ResetClassWideState();
    scenes::BindGameTypes();
    scenes::clips::RegisterGameClips();
    engine::Logger::Instance().AddSink(log);
    // Stand-ins for the scenes the screens hand over to.
    eng.scenes().Register("_GamePlay", [] { engine::GameObject::Create("GamePlayStandIn"); });
    eng.scenes().Register("LoadScreen", [] { engine::GameObject::Create("LoadScreenStandIn"); });
  }
  ~MenuScreensTest() override {
    engine::Logger::Instance().RemoveSink(log);
    scenes::ResetClassWideState();
    engine::PlayerPrefs::Use(nullptr);
  }

  // Builds both screens as "_MainMenu" does; neither is open yet.
  void Build() {
    refs.world = engine::GameObject::Create("World");
    engine::GameObject* controller = engine::GameObject::Create("MenuController");
    controller->SetActive(false);  // its start-up is the menu's business, not these screens'
    menu = controller->AddComponent<MainMenuScript>();
    menu->buttonClick = menuClick;
    MainMenuScript::_instance = menu;
    refs.mainMenu = menu;
    refs.canvas = engine::CreateUiObject("Canvas");
    refs.canvas->AddComponent<engine::Canvas>();
    engine::CreateUiObject("Backdrop", refs.canvas);
    refs.mainPanel = engine::CreateUiObject("MainPanel", refs.canvas);
    menu->_MMobject = refs.mainPanel;
    menu->watchVideoStore = engine::CreateUiObject("WatchVideoStore", refs.canvas);
    menu->watchVideoStore->SetActive(false);
    engine::GameObject* coins = engine::CreateUiObject("Coins", refs.canvas);
    coinsText = engine::CreateUiObject("Text", coins)->AddComponent<engine::Text>();
    menu->_COINSobject = coins;
    scenes::BuildLevelSelectionScreen(refs.canvas, refs);
    scenes::BuildGarage(refs.canvas, refs);
    handler = refs.levelSelection;
    garage = refs.carSelection;
    menu->_LSSobject = refs.levelSelectionScreen;
    menu->selectionPannel = refs.garage;
  }

  // Builds both screens afresh, the earlier ones gone.
  void Rebuild() {
    for (engine::GameObject* root : {refs.canvas, refs.world, menu ? menu->gameObject() : nullptr})
      if (root) engine::Destroy(root);
    eng.Frame();
    refs = {};
    Build();
  }

  void OpenLevelSelection() { refs.levelSelectionScreen->SetActive(true); }
  // Opens the garage and runs the frame in which it starts.
  void OpenGarage() {
    refs.garage->SetActive(true);
    eng.Frame();
  }

  void Run(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) eng.Frame();
  }
  double Now() { return eng.time().time; }
  std::string Scene() { return eng.scenes().GetActiveScene().name; }

  static int Coins() { return engine::PlayerPrefs::GetInt("Total_Coins", -1); }
  static void SetCoins(int coins) { engine::PlayerPrefs::SetInt("Total_Coins", coins); }

  // Interface sounds of `clip` started and still held by the sound manager.
  static int UiSoundsOf(const std::shared_ptr<engine::AudioClip>& clip) {
    int count = 0;
    if (Sounds::UISoundsAudio)
      for (const auto& [id, audio] : *Sounds::UISoundsAudio)
        if (audio && audio->clip() == clip) ++count;
    return count;
  }

  static engine::GameObject* Path(const std::string& path) { return engine::FindByPath(path); }
  static engine::Button* ButtonAt(const std::string& path) {
    engine::GameObject* object = Path(path);
    return object ? object->GetComponent<engine::Button>() : nullptr;
  }
  static std::string CaptionOf(const std::string& path) {
    engine::GameObject* object = Path(path);
    engine::GameObject* caption = object ? object->GetChild(0) : nullptr;
    auto* text = caption ? caption->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
  }

  engine::Engine eng;
  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
  std::shared_ptr<engine::AudioClip> menuClick = std::make_shared<engine::AudioClip>("menuClick", 0.05);
  scenes::MenuRefs refs;
  MainMenuScript* menu = nullptr;
  engine::Text* coinsText = nullptr;
  LevelSelectionHandler* handler = nullptr;
  CarSelectionScript* garage = nullptr;
};

}  // namespace menu_screens_test
