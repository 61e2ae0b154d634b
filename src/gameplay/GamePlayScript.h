// The controller of one level run in the gameplay scene: turns the mode the
// menus handed over into a GameMode, opens the level (the telephone order in
// mission mode), owns the pause and end screens, runs the level-complete and
// level-failed sequences, advances saved progress and leaves the scene. It
// also fronts the countdown (TimerScript on the same object), the coin and XP
// pop-ups and the objective, conversation and rate screens.
//
// Its set-up must run after the spawner's (the spawner freezes time, the
// controller sets it back to 1): the scene puts the spawner's object before
// the controller's, since set-up (Awake) follows scene order; the execution
// order below keeps the per-frame calls in the same order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UiEvent.h"

namespace engine {
class Animator;
class AudioClip;
class Text;
}  // namespace engine

class SpawnHandler;
class TimerScript;
class pizzaboxoff;

class GamePlayScript : public engine::Component {
 public:
  enum class GameMode { FreeMode = 0, DrivingMode = 1, MissionMode = 2, CareerMode = 3 };

  using ObjectRef = engine::Ref<engine::GameObject>;
  using Clip = std::shared_ptr<engine::AudioClip>;

  // After the spawner (SpawnHandler::kExecutionOrder).
  static constexpr int kExecutionOrder = 10;
  int ExecutionOrder() const override { return kExecutionOrder; }

  // --- Fields, in the order the scene knows them ---------------------------
  uint32_t NotCollisionLayer = 0;
  GameMode currentMode = GameMode::FreeMode;
  ObjectRef gpButtons, rccButtons;  // either may be absent
  ObjectRef nextlevelbtn;
  ObjectRef levelfailScreen, levelcompleteScreen, pauseScreen;
  ObjectRef objectiveScreen, rateScreen, StartObjectiveScreen;
  ObjectRef Coins, XP;
  ObjectRef beginnerDrivingLicense, advanceDrivingLicense, proDrivingLicense;
  ObjectRef BikeControlBtns;
  ObjectRef citymap;
  ObjectRef callingscene;
  ObjectRef bikeCamera;
  ObjectRef ConversationPanelWindow, ConversationDialogbox;
  Clip buttonclickSound, levelfailedSound, levelcompleteSound, pauseSound, gpSound;
  std::vector<Clip> TalkingMale, TalkingFemale;
  std::vector<ObjectRef> Levels;
  int selectedMissionPlayerPrefs = 1;
  int unlockedMissionPlayerPrefs = 1;
  int selectedDrivingTestPLayerPrefs = 1;
  int unlockedDrivingTestPlayerPrefs = 1;
  ObjectRef traffic, waypointSystem, map;
  engine::Ref<SpawnHandler> spawnhandler;
  static engine::Ref<GamePlayScript> _instance;
  bool levelcompleteTest = false, levelfailTest = false, levelcompletefail = false, showBannerAd = false;
  bool iscameraactive = false;
  std::vector<int> oddlevel{1, 3, 5, 7, 9};
  std::vector<int> evenlevel{2, 4, 6, 8, 10};
  std::vector<engine::Ref<engine::Animator>> anim;  // the caller per mission, entry n - 1
  std::vector<ObjectRef> cousCam;                   // the caller's camera per mission, entry n - 1
  ObjectRef callingScene;
  engine::Ref<pizzaboxoff> LookAtTarget;
  bool isskip = false;
  // What completing the level paid, shown on the level-complete screen: the
  // awards granted from LevelComplete until that screen shows.
  engine::Ref<engine::Text> levelPaidText;
  int levelPaidCoins = 0, levelPaidXP = 0;

  // --- Lifecycle -----------------------------------------------------------
  void Awake() override;  // the set-up
  void Start() override;  // the start of the level

  // --- Screens and flow ----------------------------------------------------
  void Pause();
  void Resume();
  void Restart();
  void Home();
  void NextLevel();
  void LevelComplete();
  void LevelFailed();
  void HideGPButtons();
  void ShowGPButtons();

  // --- The countdown (forwarded to the TimerScript on this object) ---------
  void StartTimer(float timer);
  void ResumeTimer();
  void StopTimer(bool done);

  // --- Coin and XP awards --------------------------------------------------
  void AddCoins(int a);
  void ResetCoins();
  void AddXP(int a);
  void MinusXP(int a);
  void ResetXP();

  // --- Conversation, objective and rate screens ----------------------------
  void GiveOrderFirst(const std::string& s);
  void ShowObjectiveScreen(const std::string& s);
  void ShowObjectiveScreen();
  void ShowConversationDialog();
  engine::Routine Conversationplusplus();  // the timed conversation, started by ShowConversationDialog
  void OkGotIt();
  void OK_ButtonPressed();
  void ShowRateScreen();
  void Rate();
  void NotNow();

  // The mode the menus hand over (GameConstants.currentMode) as a GameMode.
  static GameMode ModeFromMenu(int currentMode);
  // No current controller, as after a restart of the app.
  static void ResetStatics();

  // Raised as every level starts. The scene wires the level-start ads to it
  // (both small banners, an interstitial made sure of).
  engine::UiEvent<> levelStarted;

 private:
  engine::Routine LevelCompleteSequence();
  engine::Routine LevelFailedSequence();
  // The panel shows again after a moment (its counter re-reads the balance);
  // with `flash`, its child `label` then shows for a while.
  engine::Routine PopUp(ObjectRef panel, int label, bool flash);
  TimerScript* Timer() const;
  // "+300 COINS   +50 XP" on the level-complete screen.
  void ShowLevelPaid();
  static std::string LevelPaidText(int coins, int xp);
  bool countingLevelPay_ = false;
  int levelPaySequence_ = 0;  // the latest level-complete sequence started

  // The licence picture of a driving test (1 beginner, 2 advance, 3 pro), else none.
  engine::GameObject* LicenceFor(int test) const;
  void UnlockNextLevel();
  // The voice clip of conversation line `line` (female for the even missions up to 10).
  Clip VoiceFor(int line) const;
  void SetCallerIdle();
  void PointBikeAtMissionTarget();
  // Puts the mode's objective on the objective screen without showing it, so
  // "?" never opens blank before a pick-up or drop-off has written one.
  void SetOpeningObjective();

  // The text of the Text widget on `holder` (nothing when either is missing).
  static void SetTextOf(engine::GameObject* holder, const std::string& text);
  static engine::GameObject* ChildOf(const ObjectRef& object, int index);
};

// Registers the controller (and the countdown) for reflection.
void BindGamePlayScript();
