/*
 * Turns clicks on the level selection screen into a stored choice and a scene load. Each play
 * method writes GameConstants::currentMode, and the mission and driving test ones also save the
 * chosen level, before either hand-over begins. Free ride and missions queue Gameplay on
 * LoadingProgress::LoadGamePlay, while career and driving tests go to DPLoadScreen at once; both
 * routes name the same gameplay scene. Mode purchases work on the saved coin balance and reach the
 * main menu through its _instance, which may be empty.
 */
#include "frontend/LevelSelectionHandler.h"

#include <string>

#include "audio/SoundManager.h"
#include "frontend/MainMenuScript.h"
#include "loading/DPLoadScreen.h"
#include "loading/bars/LoadingProgress.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scenes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

using Sounds = TovikTools::SoundManager::SoundManager;

namespace {

constexpr const char* kGamePlayScene = "_GamePlay";
constexpr const char* kLoadScreen = "LoadScreen";

// Null when no main menu is alive, so callers here test the result before using it.
MainMenuScript* Menu() { return MainMenuScript::_instance.get(); }

void MenuClick() {
  if (auto* menu = Menu()) menu->ButtonClickSound();
}

}  // namespace

// Locks are rebuilt on each opening because progress may have been saved while the screen was
// hidden.
void LevelSelectionHandler::OnEnable() {
  SetShown(modeSelectionPannel, true);
  SetShown(missionSelectionPannel, false);
  Init_MissionLevels();
}

// --- Modes and levels ----------------------------------------------------------

void LevelSelectionHandler::FreeModeClicked() {
  SetShown(adsCaller, true);
  Sounds::PlayUISound(buttonclicksound);
  MenuClick();
  GameConstants::currentMode = GameConstants::kFreeRideMode;
  engine::Debug::Log("FreeModeScene Load");
  StartBehindLoadingBar();
}

void LevelSelectionHandler::MissionsPlayLevel(int level) {
  MenuClick();
  // Mode and level must both be written before the load is queued, since the queued call carries
  // neither.
  GameConstants::currentMode = GameConstants::kMissionMode;
  engine::PlayerPrefs::SetInt(PrefKeys::kSelectedMission, level);
  SetShown(adsCaller, true);
  StartBehindLoadingBar();
}

void LevelSelectionHandler::Gameplay(bool /*statue*/) { engine::Scenes::LoadScene(kGamePlayScene); }

void LevelSelectionHandler::CareerModeClicked() {
  MenuClick();
  GameConstants::currentMode = GameConstants::kCareerMode;
  LoadThroughLoadScreen();
  engine::Debug::Log("CareerModeScene Load");
}

void LevelSelectionHandler::DrivingTestPlayLevel(int level) {
  MenuClick();
  GameConstants::currentMode = GameConstants::kDrivingTestMode;
  engine::PlayerPrefs::SetInt(PrefKeys::kSelectedDrivingTest, level);
  LoadThroughLoadScreen();
  engine::Debug::Log("Driving Test Mode Load");
}

void LevelSelectionHandler::DrivingLicenseModeClicked() { SetShown(modeSelectionPannel, false); }

void LevelSelectionHandler::Init_DrivingTestLevels() {
  [[maybe_unused]] const int unlocked =
      engine::PlayerPrefs::GetInt(PrefKeys::kUnlockedDrivingTest, PrefKeys::kDefaultUnlockedDrivingTest);
}

void LevelSelectionHandler::MissionModeClicked() {
  Sounds::PlayUISound(buttonclicksound);
  Init_MissionLevels();
  // The strip slides to the newest unlocked mission 4 seconds after the click, using the count
  // saved by then; the panels switch at once.
  Invoke(
      "SetCurrentLevelOnScreen", [this] { SetCurrentLevelOnScreen(); }, kCentringDelay);
  SetShown(modeSelectionPannel, false);
  SetShown(missionSelectionPannel, true);
}

// The loading bar's list outlives this screen (the bar of the ads manager's
// overlay calls it too), so each entry checks that the screen still exists.
void LevelSelectionHandler::StartBehindLoadingBar() {
  engine::Ref<LevelSelectionHandler> self(this);
  LoadingProgress::LoadGamePlay.push_back([self](bool statue) {
    if (auto* handler = self.get()) handler->Gameplay(statue);
  });
}

void LevelSelectionHandler::LoadThroughLoadScreen() {
  DPLoadScreen::Instance()->LoadLevel(kGamePlayScene, false, kLoadScreen);
}

// --- Buying modes ------------------------------------------------------------

void LevelSelectionHandler::UnlockMissionMode() { BuyMode(kMissionModePrice, PrefKeys::kUnlockedMissionMode); }
void LevelSelectionHandler::UnlockCareerMode() { BuyMode(kCareerModePrice, PrefKeys::kUnlockedCareerMode); }
void LevelSelectionHandler::UnlockDrivingtestMode() {
  BuyMode(kDrivingTestModePrice, PrefKeys::kUnlockedDrivingTestMode);
}

void LevelSelectionHandler::BuyMode(int price, std::string_view flagKey) {
  using namespace engine::PlayerPrefs;
  // These reads pass 0, not GameConstants::_TotalCoins (the same value today).
  const int balance = GetInt(PrefKeys::kTotalCoins, 0);
  // Holding exactly the price is enough: 500 coins buy career mode and leave 0, while 499 bring
  // the toast and the store and write nothing.
  if (balance < price) {
    engine::Debug::Log("Sorry Insufficient Coins");
    if (auto* menu = Menu()) {
      // Said first, so the store opening next does not come out of nowhere.
      menu->ShowToast(kNotEnoughCoins);
      menu->WatchVideoStorepanel();
    }
    return;
  }
  SetInt(PrefKeys::kTotalCoins, balance - price);
  SetInt(flagKey, 1);
  // The menu re-reads the balance from the preferences, so this has to follow the write above.
  // Without a menu the purchase still stands.
  if (auto* menu = Menu()) menu->InitializeCoins();
}
