// The level selection screen of the main menu: the mode panel (free ride,
// driving tests, missions, career; modes are bought with coins), the mission
// strip whose locks follow the saved progress, and the hand-over to the
// gameplay scene, behind the in-menu loading bar (free ride, missions) or
// through the scene loader's "LoadScreen" (career, driving tests).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

namespace engine {
class AudioClip;
}

class LevelSelectionHandler : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using Clip = std::shared_ptr<engine::AudioClip>;

  // What the player reads when a mode costs more than they hold.
  static constexpr const char* kNotEnoughCoins = "Not enough coins";
  // Mode prices in coins.
  static constexpr int kMissionModePrice = 1000;
  static constexpr int kCareerModePrice = 500;
  static constexpr int kDrivingTestModePrice = 100;
  // Beyond this many unlocked missions no video button or highlight shows.
  static constexpr int kLastHighlightedMission = 19;
  // The strip's x that centres mission 1, and the width of one mission slot.
  static constexpr double kFirstMissionX = 4376 - 218.5;
  static constexpr double kMissionSlotWidth = 437;
  static constexpr float kCentringSeconds = 0.7f;
  static constexpr double kCentringDelay = 4;
  // The arrows step the strip between 0 and -kStripTravel.
  static constexpr int kStripTravel = 2500;
  static constexpr int kStripStep = 100;
  static constexpr double kStripStepSeconds = 0.1;

  // --- Scene references ----------------------------------------------------
  ObjectRef modeSelectionPannel;
  ObjectRef missionSelectionPannel;
  ObjectRef adsCaller;                               // the in-menu loading panel; showing it starts the bar
  engine::Ref<engine::RectTransform> missionPannel;  // the strip; child k is mission k + 1
  std::vector<ObjectRef> locks;                      // per mission button, in strip order
  std::vector<ObjectRef> Outlines;                   // highlight per mission button
  std::vector<ObjectRef> VideoBtn;                   // video unlock button per mission button
  Clip buttonclicksound;

  // Opening the screen returns to the mode panel.
  void OnEnable() override;

  // --- Modes and levels ----------------------------------------------------
  void FreeModeClicked();
  void MissionsPlayLevel(int level);  // mission number from 1
  void Gameplay(bool statue);         // loads "_GamePlay" now; the argument is not used
  void CareerModeClicked();
  void DrivingTestPlayLevel(int level);  // test 1 beginner, 2 advance, 3 pro
  void DrivingLicenseModeClicked();
  // Reads the unlocked driving test; every test stays playable whatever it says.
  void Init_DrivingTestLevels();
  void MissionModeClicked();

  // --- The mission strip ---------------------------------------------------
  void MissionMoveRight();
  void MissionMoveLeft();
  void Init_MissionLevels();
  void SetCurrentLevelOnScreen();

  // --- Buying modes and missions -------------------------------------------
  void UnlockMissionMode();
  void UnlockCareerMode();
  void UnlockDrivingtestMode();
  void VideoBtnAdComplete();
  void UnlockAllLevel();

  // The strip's x that centres mission `unlocked`.
  static double CentreOfMission(int unlocked);

 private:
  engine::Routine StepStripRight();
  engine::Routine StepStripLeft();
  void SetStripX(int x);
  // Spends `price` coins on a mode and sets its flag; too few coins open
  // the watch-video store instead.
  void BuyMode(int price, std::string_view flagKey);
  void StartBehindLoadingBar();
  void LoadThroughLoadScreen();
  void SetMissionButton(int index, bool unlocked);
  static void ShowEntry(const std::vector<ObjectRef>& entries, int index, bool shown);
  int MissionButtonCount() const;
  static int UnlockedMissions();
};

// Registers LevelSelectionHandler for reflection.
void BindLevelSelectionHandler();
