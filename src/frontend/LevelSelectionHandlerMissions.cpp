// The mission strip of the level selection screen: locks, highlight and
// video button per mission, the centring tween and the arrow sequences.
#include <string>

#include "frontend/LevelSelectionHandler.h"
#include "platform/engine/Log.h"
#include "platform/kits/Tween.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "state/PrefKeys.h"

int LevelSelectionHandler::UnlockedMissions() {
  return engine::PlayerPrefs::GetInt(PrefKeys::kUnlockedMission, PrefKeys::kDefaultUnlockedMission);
}

int LevelSelectionHandler::MissionButtonCount() const {
  engine::GameObject* strip = missionPannel ? missionPannel->gameObject() : nullptr;
  return strip ? strip->childCount() : 0;
}

double LevelSelectionHandler::CentreOfMission(int unlocked) {
  // In double: a damaged count must not overflow the product.
  return kFirstMissionX - kMissionSlotWidth * (static_cast<double>(unlocked) - 1);
}

// Entries are scene references: a short array or a destroyed entry leaves
// that mission's decoration out instead of reaching past the array.
void LevelSelectionHandler::ShowEntry(const std::vector<ObjectRef>& entries, int index, bool shown) {
  if (index < 0 || index >= static_cast<int>(entries.size())) return;
  if (engine::GameObject* entry = entries[static_cast<size_t>(index)].get()) entry->SetActive(shown);
}

void LevelSelectionHandler::SetMissionButton(int index, bool unlocked) {
  if (auto* button = missionPannel->gameObject()->GetChild(index)->GetComponent<engine::Button>())
    button->interactable = unlocked;
  ShowEntry(locks, index, !unlocked);
  ShowEntry(Outlines, index, false);
  ShowEntry(VideoBtn, index, false);
}

void LevelSelectionHandler::Init_MissionLevels() {
  const int unlocked = UnlockedMissions();
  if (unlocked < 1)
    engine::Debug::LogWarning("UnlockedMission is " + std::to_string(unlocked) +
                              ": every mission shows locked and mission 1 offers its video");
  const int count = MissionButtonCount();
  for (int k = 0; k < count; ++k) SetMissionButton(k, k <= unlocked - 1);
  if (unlocked > kLastHighlightedMission) return;
  // The first locked mission offers its video; the newest unlocked one glows.
  if (unlocked < count) ShowEntry(VideoBtn, unlocked, true);
  ShowEntry(Outlines, unlocked - 1, true);
}

void LevelSelectionHandler::SetCurrentLevelOnScreen() {
  if (!missionPannel) return;
  const auto x = static_cast<float>(CentreOfMission(UnlockedMissions()));
  engine::Tween::MoveAnchoredX(missionPannel.get(), x, kCentringSeconds, engine::Ease::EaseInCubic);
}

void LevelSelectionHandler::VideoBtnAdComplete() {
  engine::PlayerPrefs::SetInt(PrefKeys::kUnlockedMission, UnlockedMissions() + 1);
  Init_MissionLevels();
}

void LevelSelectionHandler::UnlockAllLevel() {
  engine::PlayerPrefs::SetInt(PrefKeys::kUnlockedMission, MissionButtonCount());
  engine::Debug::Log("All LEvel Unlocked");
}

// --- The arrows ----------------------------------------------------------------

void LevelSelectionHandler::MissionMoveRight() { StartCoroutine(StepStripRight()); }
void LevelSelectionHandler::MissionMoveLeft() { StartCoroutine(StepStripLeft()); }

void LevelSelectionHandler::SetStripX(int x) {
  if (missionPannel) missionPannel->anchoredPosition = {static_cast<float>(x), 0};
}

engine::Routine LevelSelectionHandler::StepStripRight() {
  int i = 0;
  int set = 0;
  do {
    co_await engine::WaitForSeconds{kStripStepSeconds};
    set = i;
    SetStripX(-set);
    i += kStripStep;
  } while (set <= kStripTravel - kStripStep);
}

engine::Routine LevelSelectionHandler::StepStripLeft() {
  int i = kStripTravel;
  do {
    co_await engine::WaitForSeconds{kStripStepSeconds};
    SetStripX(-i);
    i -= kStripStep;
  } while (i >= 0);
}
