// A small "_GamePlay": the level controller and its countdown on one object,
// every screen, panel and label it shows, named clips, a main camera, and two
// stub scenes to leave for. Class-wide state is fresh for each test.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "gameplay/GamePlayScript.h"
#include "gameplay/TimerScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/kits/Camera.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "state/GameConstants.h"

namespace gameplay_test {

using engine::GameObject;
using Sounds = TovikTools::SoundManager::SoundManager;

// Menu hand-over values (GameConstants::currentMode).
inline constexpr int kFreeMenu = 1, kDrivingMenu = 2, kCareerMenu = 3, kMissionMenu = 4;

// Tests call Build, make their own changes to the level's fields, and then call Frames or Seconds,
// the first of which wakes the scene. The pointers are set anew by Build and refer to objects of
// the engine current at that time. Preferences and the log belong to the fixture and survive a
// change of engine, so a test that loops over cases clears them itself where that matters.
class GamePlayLevelTest : public ::testing::Test {
 protected:
  GamePlayLevelTest() {
    ResetClassWide();
    engine::PlayerPrefs::Use(&prefs);
    engine::Logger::Instance().AddSink(log);
    // The stub scenes are registered with this engine alone; a local engine made inside a test
    // does not have them.
    eng.scenes().Register("_GamePlay", [] { GameObject::Create("gameplay marker"); });
    eng.scenes().Register("_MainMenu", [] { GameObject::Create("menu marker"); });
  }
  // The preference system holds a plain pointer to a member of this object, so it must be detached
  // before the members go. This body runs before they are destroyed, so the engine is still alive
  // during the reset.
  ~GamePlayLevelTest() override {
    engine::Logger::Instance().RemoveSink(log);
    engine::PlayerPrefs::Use(nullptr);
    ResetClassWide();
  }

  // Used at both ends of a test and between looped cases. It leaves the preferences and the
  // captured log alone.
  static void ResetClassWide() {
    Sounds::ResetStatics();
    engine::AudioListener::ResetStatics();
    GameConstants::Reset();
    GamePlayScript::ResetStatics();
    engine::Random::Reset();
  }

  static engine::GameObject* Make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetActive(active);
    return object;
  }
  static engine::Text* MakeText(const std::string& name, GameObject* parent, bool active = true) {
    return Make(name, parent, active)->AddComponent<engine::Text>();
  }
  // A screen whose text sits on the first child of its first child.
  static engine::GameObject* MakeScreen(const std::string& name, engine::Text** text) {
    GameObject* screen = Make(name, nullptr, false);
    *text = MakeText(name + " text", Make(name + " panel", screen));
    return screen;
  }
  static std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name) {
    // A new object on each call, and Played compares pointers, so two clips with the same name
    // would still be told apart.
    return std::make_shared<engine::AudioClip>(name, 1.0);
  }

  // The scene as a scene load builds it: nothing wakes until the next
  // Frames() call, so every reference is set by the set-up (Awake).
  void Build(int menuMode) {
    // Set before anything wakes, so the level finds its mode in place when it starts.
    GameConstants::currentMode = menuMode;
    // Opens a build that Frames closes; the flag below tells Frames that this is still to be done.
    engine::Engine::Current().BeginBuild();
    building = true;
    GameObject* mainCamera = Make("Main Camera");
    mainCamera->SetTag("MainCamera");
    camera = mainCamera->AddComponent<engine::Camera>();

    GameObject* controllerObject = Make("GamePlay");
    level = controllerObject->AddComponent<GamePlayScript>();
    timer = controllerObject->AddComponent<TimerScript>();
    timerPanel = Make("TimerPanel");
    timer->timeText = MakeText("TimeText", timerPanel);

    auto& l = *level;
    l.gpButtons = gpButtons = Make("gpButtons");
    l.rccButtons = rccButtons = Make("rccButtons");
    l.nextlevelbtn = nextlevelbtn = Make("nextlevelbtn");
    // Screens start hidden, so finding one active later proves that the level showed it.
    l.levelfailScreen = levelfailScreen = Make("levelfailScreen", nullptr, false);
    l.levelcompleteScreen = levelcompleteScreen = Make("levelcompleteScreen", nullptr, false);
    l.pauseScreen = pauseScreen = Make("pauseScreen", nullptr, false);
    l.objectiveScreen = objectiveScreen = MakeScreen("objectiveScreen", &objectiveText);
    l.StartObjectiveScreen = startObjectiveScreen = MakeScreen("StartObjectiveScreen", &startObjectiveText);
    l.rateScreen = rateScreen = Make("rateScreen", nullptr, false);
    // Must come after the level is created, since it writes to the level's fields.
    BuildAwardPanels();
    l.beginnerDrivingLicense = licences[0] = Make("beginnerDrivingLicense", nullptr, false);
    l.advanceDrivingLicense = licences[1] = Make("advanceDrivingLicense", nullptr, false);
    l.proDrivingLicense = licences[2] = Make("proDrivingLicense", nullptr, false);
    l.BikeControlBtns = bikeControlBtns = Make("BikeControlBtns", nullptr, false);
    l.citymap = citymap = Make("citymap", nullptr, false);
    // Two separate fields whose names differ only in the case of one letter; each gets its own
    // object so that a mix-up shows.
    l.callingscene = callingscene = Make("callingscene");
    l.callingScene = callingScene = Make("callingScene");
    l.bikeCamera = bikeCamera = Make("bikeCamera", nullptr, false);
    // The panel starts visible with its dialog box hidden inside it, while the bike's camera,
    // buttons and city map start hidden. The end of a call has to turn both groups round.
    l.ConversationPanelWindow = conversationPanel = Make("ConversationPanelWindow");
    l.ConversationDialogbox = dialogBox = Make("ConversationDialogbox", conversationPanel, false);
    dialogText = MakeText("dialog text", dialogBox);
    l.traffic = traffic = Make("traffic");
    l.waypointSystem = waypointSystem = Make("waypointSystem");
    l.map = map = Make("map");
    l.buttonclickSound = click;
    l.levelcompleteSound = complete;
    l.gpSound = music;
  }

  void BuildAwardPanels() {
    // The level is handed the panels alone. The labels are kept by the fixture for checking and
    // hang below the panel in a fixed order, counter first and then the hidden labels.
    level->Coins = coins = Make("Coins");
    Make("coin counter", coins);
    coinLabel = MakeText("coin label", coins, false);
    level->XP = xp = Make("XP");
    Make("xp counter", xp);
    xpGainLabel = MakeText("xp gain label", xp, false);
    xpLossLabel = MakeText("xp loss label", xp, false);
  }

  // One caller (animator and camera) per mission, and 11 voice clips each.
  void BuildCallers(int missions) {
    // The fixture's lists are emptied, but the level's arrays are only added to. Call this once
    // per Build; a second call on the same level would double its entries.
    callers.clear();
    callerCameras.clear();
    for (int i = 0; i < missions; ++i) {
      GameObject* caller = Make("caller " + std::to_string(i + 1));
      callers.push_back(caller->AddComponent<engine::Animator>());
      level->anim.push_back(callers.back());
      callerCameras.push_back(Make("caller camera " + std::to_string(i + 1)));
      level->cousCam.push_back(callerCameras.back());
    }
    // The voices are added whatever the number of callers, so a scene with none can still speak
    // all 11 lines.
    for (int i = 0; i < 11; ++i) {
      level->TalkingMale.push_back(MakeClip("male " + std::to_string(i)));
      level->TalkingFemale.push_back(MakeClip("female " + std::to_string(i)));
    }
  }

  // Frames of the current engine (a test may run a fresh one of its own);
  // the first after Build wakes the scene.
  void Frames(int count) {
    engine::Engine& current = engine::Engine::Current();
    // Done once per Build, before the first frame, so that fields set after Build are in place
    // when the objects wake. Frames(0) would wake the scene without running a frame.
    if (building) {
      building = false;
      current.EndBuild();
      current.WakeDormantRoots();
    }
    for (int i = 0; i < count; ++i) current.Frame();
  }
  // Frames of 1/60 s that make up `seconds` of game time at scale 1.
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

  // The default of -1 tells a total that was not saved from one saved as 0.
  static int Coins() { return engine::PlayerPrefs::GetInt("Total_Coins", -1); }
  static int Xp() { return engine::PlayerPrefs::GetInt("Total_XP", -1); }
  static double TimeScale() { return engine::Engine::Current().time().timeScale; }
  // Sounds of the channel table that were started with the clip.
  static int Played(const Sounds::AudioTable* table, const std::shared_ptr<engine::AudioClip>& clip) {
    int count = 0;
    // A null table means that no sound has been made on the channel since the last reset, and
    // counts as zero.
    if (table)
      for (const auto& [id, audio] : *table) count += audio->initClip == clip ? 1 : 0;
    return count;
  }

  // Declared before the engine, so they outlive its teardown.
  engine::MemoryPrefStore prefs;
  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
  engine::Engine eng;

  std::shared_ptr<engine::AudioClip> click = MakeClip("click");
  std::shared_ptr<engine::AudioClip> complete = MakeClip("complete");
  std::shared_ptr<engine::AudioClip> music = MakeClip("gameplay music");

  bool building = false;
  GamePlayScript* level = nullptr;
  TimerScript* timer = nullptr;
  engine::Camera* camera = nullptr;
  GameObject *timerPanel = nullptr, *gpButtons = nullptr, *rccButtons = nullptr, *nextlevelbtn = nullptr;
  GameObject *levelfailScreen = nullptr, *levelcompleteScreen = nullptr, *pauseScreen = nullptr;
  GameObject *objectiveScreen = nullptr, *startObjectiveScreen = nullptr, *rateScreen = nullptr;
  engine::Text *objectiveText = nullptr, *startObjectiveText = nullptr;
  GameObject *coins = nullptr, *xp = nullptr;
  engine::Text *coinLabel = nullptr, *xpGainLabel = nullptr, *xpLossLabel = nullptr;
  GameObject* licences[3] = {};
  GameObject *bikeControlBtns = nullptr, *citymap = nullptr, *callingscene = nullptr, *callingScene = nullptr;
  GameObject *bikeCamera = nullptr, *conversationPanel = nullptr, *dialogBox = nullptr;
  engine::Text* dialogText = nullptr;
  GameObject *traffic = nullptr, *waypointSystem = nullptr, *map = nullptr;
  std::vector<engine::Animator*> callers;
  std::vector<GameObject*> callerCameras;
};

}  // namespace gameplay_test
