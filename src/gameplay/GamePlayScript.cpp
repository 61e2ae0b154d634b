/*
 * Carries one level from set-up to its end screens. Awake settles the mode and copies the saved
 * selection into members; Start opens the level from them, and the payout, the licence picture and
 * the unlocking at the end read the same copies. The level ends are coroutines whose waits stretch
 * with the time scale, so leaving a paused or failed level has to set that scale back to 1. The
 * next level travels through PlayerPrefs: NextLevel stores the new number and loads the scene
 * again, where Awake reads it.
 */
#include "gameplay/GamePlayScript.h"

#include <string>

#include "audio/SoundManager.h"
#include "gameplay/TimerScript.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/kits/Camera.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

using Sounds = TovikTools::SoundManager::SoundManager;

engine::Ref<GamePlayScript> GamePlayScript::_instance;

namespace {

// Under this scale a 2-second wait takes 2 / 0.00001 = 200,000 real seconds.
constexpr double kPausedTimeScale = 0.00001;  // not 0: paused sequences still creep on
constexpr float kDrivingTestFarClip = 300.0f;
// The last test: finishing it hides the next-level button, and NextLevel then goes to the menu.
constexpr int kProDrivingTest = 3;

void LoadScene(std::string_view name) { engine::Scenes::LoadScene(name); }

}  // namespace

void GamePlayScript::ResetStatics() { _instance = nullptr; }

GamePlayScript::GameMode GamePlayScript::ModeFromMenu(int menuMode) {
  switch (menuMode) {
    case GameConstants::kDrivingTestMode: return GameMode::DrivingMode;
    case GameConstants::kCareerMode: return GameMode::CareerMode;
    case GameConstants::kMissionMode: return GameMode::MissionMode;
    default: return GameMode::FreeMode;
  }
}

// --- Lifecycle ---------------------------------------------------------------

void GamePlayScript::Awake() {
  iscameraactive = false;
  currentMode = GameMode::FreeMode;
  engine::Time::SetTimeScale(1);
  _instance = this;

  currentMode = ModeFromMenu(GameConstants::currentMode);
  // Free rides and driving tests have no countdown. The hand-over code
  // decides it, not the mode: a code the menus never send plays as a free
  // ride that keeps its countdown.
  const int handedOver = GameConstants::currentMode;
  if (handedOver == GameConstants::kFreeRideMode || handedOver == GameConstants::kDrivingTestMode) StopTimer(false);
  if (currentMode == GameMode::DrivingMode) {
    SetShown(traffic, false);
    SetShown(waypointSystem, false);
    SetShown(map, false);
    if (auto* camera = engine::Camera::main()) camera->farClipPlane = kDrivingTestFarClip;
  }

  using namespace engine::PlayerPrefs;
  // Copied once per level. NextLevel changes just the stored selection, so these keep describing
  // the level being played.
  unlockedMissionPlayerPrefs = GetInt(PrefKeys::kUnlockedMission, PrefKeys::kDefaultUnlockedMission);
  unlockedDrivingTestPlayerPrefs = GetInt(PrefKeys::kUnlockedDrivingTest, PrefKeys::kDefaultUnlockedDrivingTest);
  selectedMissionPlayerPrefs = GetInt(PrefKeys::kSelectedMission, PrefKeys::kDefaultSelectedMission);
  selectedDrivingTestPLayerPrefs = GetInt(PrefKeys::kSelectedDrivingTest, PrefKeys::kDefaultSelectedDrivingTest);
}

// Relies on the mode and mission number from Awake. isskip is cleared first because the
// conversation loop ends as soon as it is true.
void GamePlayScript::Start() {
  isskip = false;
  SetOpeningObjective();
  // A mission leaves the bike camera, controls and city map for OkGotIt to show once the call is
  // over; the other modes get them at once.
  if (currentMode == GameMode::MissionMode) {
    ShowConversationDialog();
  } else {
    for (const ObjectRef* shown : {&map, &BikeControlBtns, &bikeCamera, &citymap}) SetShown(*shown, true);
    SetShown(ConversationPanelWindow, false);
    SetShown(callingScene, false);
  }
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  levelStarted.Invoke();
}

// --- Screens and flow --------------------------------------------------------

void GamePlayScript::Pause() {
  Sounds::PauseAllMusic();
  engine::Time::SetTimeScale(kPausedTimeScale);
  SetShown(pauseScreen, true);
}

void GamePlayScript::Resume() {
  Sounds::PlayUISound(buttonclickSound);
  Sounds::StopAllSounds();
  Sounds::ResumeAllMusic();
  engine::Time::SetTimeScale(1);
  SetShown(pauseScreen, false);
}

void GamePlayScript::Restart() {
  Sounds::PlayUISound(buttonclickSound);
  // Undoes the audio pause and, with the next line, the time scale of 0 that LevelFailedSequence
  // leaves behind.
  engine::AudioListener::SetPause(false);
  engine::Time::SetTimeScale(1);
  LoadScene("_GamePlay");
}

void GamePlayScript::Home() {
  engine::Time::SetTimeScale(1);
  Sounds::PlayUISound(buttonclickSound);
  LoadScene("_MainMenu");
  engine::PlayerPrefs::SetInt(PrefKeys::kAdsShow, 1);
  engine::AudioListener::SetPause(false);
}

// Moves the stored number on by one, e.g. mission 4 to 5, before the reload so that Awake finds
// it. Free and career modes get the click sound and stay where they are.
void GamePlayScript::NextLevel() {
  Sounds::PlayUISound(buttonclickSound);
  using namespace engine::PlayerPrefs;
  if (currentMode == GameMode::DrivingMode) {
    if (selectedDrivingTestPLayerPrefs == kProDrivingTest) {
      LoadScene("_MainMenu");
      return;
    }
    SetInt(PrefKeys::kSelectedDrivingTest,
           GetInt(PrefKeys::kSelectedDrivingTest, PrefKeys::kDefaultSelectedDrivingTest) + 1);
    LoadScene("_GamePlay");
  } else if (currentMode == GameMode::MissionMode) {
    SetInt(PrefKeys::kSelectedMission, GetInt(PrefKeys::kSelectedMission, PrefKeys::kDefaultSelectedMission) + 1);
    LoadScene("_GamePlay");
  }
}

// Restarts from zero the totals that AddCoins and AddXP add to. The raised sequence number marks
// an earlier run as outdated, so that only the latest one writes the label.
void GamePlayScript::LevelComplete() {
  levelPaidCoins = levelPaidXP = 0;
  countingLevelPay_ = true;
  ++levelPaySequence_;
  StartCoroutine(LevelCompleteSequence());
}

engine::Routine GamePlayScript::LevelCompleteSequence() {
  const int sequence = levelPaySequence_;
  if (currentMode == GameMode::DrivingMode) {
    const int test = selectedDrivingTestPLayerPrefs;
    if (engine::GameObject* licence = LicenceFor(test)) licence->SetActive(true);
    if (test == kProDrivingTest) SetShown(nextlevelbtn, false);
    // Driving tests hold the licence picture for 3 seconds, so their end screen comes after 5; the
    // other modes wait 2.
    co_await engine::WaitForSeconds{3};
    for (const ObjectRef* licence : {&beginnerDrivingLicense, &advanceDrivingLicense, &proDrivingLicense})
      SetShown(*licence, false);
  }
  co_await engine::WaitForSeconds{2};

  // Paid before ShowLevelPaid ends the counting, or the label would miss it. Mission 3 pays 300
  // and test 2 pays 200; free and career modes get nothing here.
  if (currentMode == GameMode::MissionMode) AddCoins(100 * selectedMissionPlayerPrefs);
  if (currentMode == GameMode::DrivingMode) AddCoins(100 * selectedDrivingTestPLayerPrefs);
  StopTimer(false);
  Sounds::PauseAllMusic();
  Sounds::PlaySound(levelcompleteSound);
  UnlockNextLevel();
  // A sequence started again meanwhile counts on and writes the label itself.
  if (sequence == levelPaySequence_) ShowLevelPaid();
  SetShown(levelcompleteScreen, true);
}

// Counting ends even with no label set, so awards granted after this stay out of the level's
// totals.
void GamePlayScript::ShowLevelPaid() {
  countingLevelPay_ = false;
  if (engine::Text* text = levelPaidText.get()) text->text = LevelPaidText(levelPaidCoins, levelPaidXP);
}

std::string GamePlayScript::LevelPaidText(int coins, int xp) {
  return "+" + std::to_string(coins) + " COINS   +" + std::to_string(xp) + " XP";
}

engine::GameObject* GamePlayScript::LicenceFor(int test) const {
  switch (test) {
    case 1: return beginnerDrivingLicense.get();
    case 2: return advanceDrivingLicense.get();
    case 3: return proDrivingLicense.get();
    default: engine::Debug::LogWarning("No licence picture for driving test " + std::to_string(test)); return nullptr;
  }
}

// Only finishing the newest level opens the next one.
void GamePlayScript::UnlockNextLevel() {
  using namespace engine::PlayerPrefs;
  if (currentMode == GameMode::DrivingMode) {
    unlockedDrivingTestPlayerPrefs = GetInt(PrefKeys::kUnlockedDrivingTest, PrefKeys::kDefaultUnlockedDrivingTest);
    // With 3 unlocked, finishing 3 stores 4, while replaying 2 changes nothing. The member keeps
    // the 3 just read.
    if (unlockedDrivingTestPlayerPrefs <= selectedDrivingTestPLayerPrefs)
      SetInt(PrefKeys::kUnlockedDrivingTest, unlockedDrivingTestPlayerPrefs + 1);
  } else if (currentMode == GameMode::MissionMode) {
    unlockedMissionPlayerPrefs = GetInt(PrefKeys::kUnlockedMission, PrefKeys::kDefaultUnlockedMission);
    if (unlockedMissionPlayerPrefs <= selectedMissionPlayerPrefs)
      SetInt(PrefKeys::kUnlockedMission, unlockedMissionPlayerPrefs + 1);
  }
}

void GamePlayScript::LevelFailed() {
  HideGPButtons();
  MinusXP(200);
  StopTimer(false);
  StartCoroutine(LevelFailedSequence());
}

engine::Routine GamePlayScript::LevelFailedSequence() {
  // Leaves MinusXP's pop-up its 0.5 + 1.2 = 1.7 seconds to finish before time stops below.
  co_await engine::WaitForSeconds{2};
  engine::AudioListener::SetPause(true);
  Sounds::PauseAllMusic();
  Sounds::PlaySound(levelcompleteSound);
  SetShown(levelfailScreen, true);
  // Comes last, because a wait after it would hang until the scale is raised again, as Restart and
  // Home do.
  engine::Time::SetTimeScale(0);
}

void GamePlayScript::HideGPButtons() {
  SetShown(gpButtons, false);
  SetShown(rccButtons, false);
}

void GamePlayScript::ShowGPButtons() {
  SetShown(gpButtons, true);
  SetShown(rccButtons, false);
}

// --- The countdown -----------------------------------------------------------

TimerScript* GamePlayScript::Timer() const { return gameObject()->GetComponent<TimerScript>(); }

void GamePlayScript::StartTimer(float timer) {
  engine::Debug::Log("In Start Timer");
  if (auto* countdown = Timer()) countdown->StartTimer(timer);
}

void GamePlayScript::ResumeTimer() {
  engine::Debug::Log("In Resume Timer");
  if (auto* countdown = Timer()) countdown->StartTimer();
}

// ShowObjectiveScreen passes true, and OK_ButtonPressed later resumes the countdown in mission and
// career modes; set-up and the level ends pass false. Without a TimerScript on this object the
// call does nothing.
void GamePlayScript::StopTimer(bool done) {
  if (auto* countdown = Timer()) countdown->StopTimer(done);
}

// --- Scene objects -----------------------------------------------------------

void GamePlayScript::SetTextOf(engine::GameObject* holder, const std::string& text) {
  // Lets callers pass ChildOf's result straight in, even when it is null.
  if (!holder) return;
  if (auto* widget = holder->GetComponent<engine::Text>()) widget->text = text;
}

engine::GameObject* GamePlayScript::ChildOf(const ObjectRef& object, int index) {
  return object ? object->GetChild(index) : nullptr;
}
