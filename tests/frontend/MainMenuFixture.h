// A main-menu controller on its own, with the displays, highlights and
// panels it works with, in a fresh app run (class-wide state, preferences
// and settings as after a restart). Nothing starts until Start() runs the
// first frame, so a test can store settings first.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/SoundManager.h"
#include "frontend/MainMenuScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "scenes/ClassWideState.h"

namespace frontend_test {

using Sounds = TovikTools::SoundManager::SoundManager;

class MainMenuTest : public ::testing::Test {
 public:
  MainMenuTest() {
    engine::Settings::Instance().ResetToDefaults();
    scenes::DeclareClassSettings();
    scenes::ResetClassWideState();
    engine::PlayerPrefs::Use(nullptr);
    engine::Logger::Instance().AddSink(lines);
  }
  ~MainMenuTest() override {
    engine::Logger::Instance().RemoveSink(lines);
    scenes::ResetClassWideState();
  }

  // A menu with every display, highlight and panel set; `name` tells menus apart.
  MainMenuScript* MakeMenu(const std::string& name = "Menu") {
    auto* menu = engine::GameObject::Create(name)->AddComponent<MainMenuScript>();
    menu->_COINSobject = Display(name + "Coins");
    menu->_COINSobject2 = Display(name + "Coins2");
    menu->_COINSobject3 = Display(name + "Coins3");
    menu->_XPobject = Display(name + "XP");
    menu->GraphicText = engine::GameObject::Create(name + "Graphic")->AddComponent<engine::Text>();
    menu->SoundOnOutline = engine::GameObject::Create(name + "SoundOn");
    menu->SoundOffOutline = engine::GameObject::Create(name + "SoundOff");
    menu->MusicOnOutline = engine::GameObject::Create(name + "MusicOn");
    menu->MusicOffOutline = engine::GameObject::Create(name + "MusicOff");
    for (auto* panel : {&menu->_MMobject, &menu->_LSSobject, &menu->selectionPannel, &menu->settingsPannel,
                        &menu->exitPannel, &menu->headerPannel, &menu->storePannel, &menu->watchVideoStore})
      *panel = engine::GameObject::Create(name + "Panel");
    menu->mmSound = music;
    menu->buttonClick = click;
    return menu;
  }
  MainMenuScript* StartMenu(const std::string& name = "Menu") {
    MainMenuScript* menu = MakeMenu(name);
    eng.Frame();
    return menu;
  }

  static std::string Shown(const MainMenuScript::ObjectRef& display) {
    return display->GetChild(0)->GetComponent<engine::Text>()->text;
  }
  static bool Active(const MainMenuScript::ObjectRef& object) { return object->activeSelf(); }
  // Menu clicks heard so far.
  int Clicks() const {
    int n = 0;
    if (Sounds::UISoundsAudio)
      for (const auto& [id, audio] : *Sounds::UISoundsAudio) n += audio->clip() == click;
    return n;
  }
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) eng.Frame();
  }

  engine::Engine eng;  // 1/60 s frames
  std::shared_ptr<engine::CaptureSink> lines = std::make_shared<engine::CaptureSink>();
  std::shared_ptr<engine::AudioClip> music = std::make_shared<engine::AudioClip>("MenuMusic", 30.0);
  std::shared_ptr<engine::AudioClip> click = std::make_shared<engine::AudioClip>("ButtonClick", 0.05);

 private:
  static engine::GameObject* Display(const std::string& name) {
    engine::GameObject* display = engine::GameObject::Create(name);
    engine::GameObject::Create("Value", display)->AddComponent<engine::Text>();
    return display;
  }
};

}  // namespace frontend_test
