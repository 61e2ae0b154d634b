// The texts the player reads during a level: the telephone order that opens a
// mission, the order and objective screens, and the rate prompt.
//
// The mission and line numbers index scene arrays sized by hand (and the
// mission number comes from saved state), so every look-up here falls back to
// the first usable entry, or skips its step, rather than reading past an end.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundManager.h"
#include "gameplay/GamePlayScript.h"
#include "gameplay/SpawnHandler.h"
#include "gameplay/returnTaget.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/MotorbikeController.h"
#include "state/GameConstants.h"

using Sounds = TovikTools::SoundManager::SoundManager;

namespace {

constexpr double kConversationLead = 2;
constexpr double kSecondsPerLine = 4;

// `wanted` when it names a set entry, else the first set entry from `first`
// on (logged), else -1.
template <typename T>
int UsableIndex(const std::vector<T>& entries, int wanted, std::string_view what, int first = 0) {
  const int count = static_cast<int>(entries.size());
  if (wanted >= 0 && wanted < count && entries[static_cast<size_t>(wanted)]) return wanted;
  for (int i = std::max(first, 0); i < count; ++i) {
    if (!entries[static_cast<size_t>(i)]) continue;
    engine::Debug::LogWarning(std::string(what) + " has no entry " + std::to_string(wanted) + "; using entry " +
                              std::to_string(i));
    return i;
  }
  engine::Debug::LogWarning(std::string(what) + " has no entry " + std::to_string(wanted) + " and none to use instead");
  return -1;
}

template <typename T>
const T* UsableEntry(const std::vector<T>& entries, int wanted, std::string_view what, int first = 0) {
  const int index = UsableIndex(entries, wanted, what, first);
  return index < 0 ? nullptr : &entries[static_cast<size_t>(index)];
}

// Screens carry their text on the first child of their first child.
engine::GameObject* ScreenTextHolder(const engine::Ref<engine::GameObject>& screen) {
  engine::GameObject* panel = screen ? screen->GetChild(0) : nullptr;
  return panel ? panel->GetChild(0) : nullptr;
}

// The mission objective that names this many customers; a mission of more
// customers than any text names reads the last one.
std::string MissionObjective(int customers) {
  static constexpr int kEntryForCustomers[] = {0, 0, 1, 3, 4};  // index: customers
  const auto& texts = GameConstants::missionsObjective;
  if (texts.empty()) return {};
  const int last = static_cast<int>(std::size(kEntryForCustomers)) - 1;
  const int entry = kEntryForCustomers[std::clamp(customers, 0, last)];
  return texts[static_cast<size_t>(std::min(entry, static_cast<int>(texts.size()) - 1))];
}

}  // namespace

// --- The telephone order -------------------------------------------------------

void GamePlayScript::ShowConversationDialog() {
  SetShown(ConversationDialogbox, true);
  engine::Debug::Log("The Lenght Of Conversation is" + std::to_string(GameConstants::conversation.size()));
  StartCoroutine(Conversationplusplus());
}

engine::Routine GamePlayScript::Conversationplusplus() {
  co_await engine::WaitForSeconds{kConversationLead};
  const auto& lines = GameConstants::conversation;
  for (size_t i = 0; i < lines.size() && !isskip; ++i) {
    SetTextOf(ChildOf(ConversationDialogbox, 0), lines[i]);
    if (Clip voice = VoiceFor(static_cast<int>(i))) Sounds::PlayConverSationSound(voice);
    co_await engine::WaitForSeconds{kSecondsPerLine};
    // Before the skip check: a skip during the last line closes the call twice.
    if (i + 1 == lines.size()) OkGotIt();
  }
}

GamePlayScript::Clip GamePlayScript::VoiceFor(int line) const {
  const int mission = selectedMissionPlayerPrefs;
  const bool female = std::find(evenlevel.begin(), evenlevel.end(), mission) != evenlevel.end();
  const auto& voices = female ? TalkingFemale : TalkingMale;
  const Clip* voice = UsableEntry(voices, line, female ? "TalkingFemale" : "TalkingMale");
  return voice ? *voice : nullptr;
}

void GamePlayScript::OkGotIt() {
  SetShown(bikeCamera, true);
  isskip = true;
  SetCallerIdle();
  Sounds::PlayMusic(gpSound);
  Sounds::PlayUISound(buttonclickSound);
  SetShown(ConversationPanelWindow, false);
  SetShown(callingscene, false);
  if (spawnhandler) spawnhandler->SpawnTaxi();
  engine::Time::SetTimeScale(1);
  engine::AudioListener::SetPause(false);
  SetShown(BikeControlBtns, true);
  SetShown(citymap, true);
  iscameraactive = true;
  PointBikeAtMissionTarget();
}

// The caller per mission sits at entry mission - 1.
void GamePlayScript::SetCallerIdle() {
  const int entry = selectedMissionPlayerPrefs - 1;
  if (const auto* caller = UsableEntry(anim, entry, "anim")) (*caller)->SetBool("idle", true);
  if (const auto* camera = UsableEntry(cousCam, entry, "cousCam")) (*camera)->SetActive(false);
}

// The mission layouts sit at their mission number; entry 0 is not a mission.
void GamePlayScript::PointBikeAtMissionTarget() {
  if (!spawnhandler || !spawnhandler->taxi) return;
  auto* bike = spawnhandler->taxi->GetComponent<engine::MotorbikeController>();
  const auto* layout = UsableEntry(spawnhandler->missions, selectedMissionPlayerPrefs, "missions", 1);
  if (!bike || !layout) return;
  auto* way = (*layout)->GetComponent<returnTaget>();
  if (!way) return;
  // Set off along the road the target's way, not away from it.
  if (const engine::Transform* target = way->Target.get()) spawnhandler->FaceTaxiTowards(target->position());
  bike->target = way->Target;
}

// --- Orders and objectives -----------------------------------------------------

// The spawner starts first: a mission's customers are counted, and a driving
// test has already shown its own objective.
void GamePlayScript::SetOpeningObjective() {
  std::string text;
  if (currentMode == GameMode::MissionMode)
    text = MissionObjective(spawnhandler ? spawnhandler->missionCustomers : 1);
  else if (currentMode != GameMode::DrivingMode && !GameConstants::StartTask.empty())
    text = GameConstants::StartTask.front();
  if (!text.empty()) SetTextOf(ScreenTextHolder(objectiveScreen), text);
}

void GamePlayScript::GiveOrderFirst(const std::string& s) {
  SetTextOf(ScreenTextHolder(StartObjectiveScreen), s);
  SetShown(StartObjectiveScreen, true);
}

void GamePlayScript::ShowObjectiveScreen(const std::string& s) {
  SetTextOf(ScreenTextHolder(objectiveScreen), s);
  ShowObjectiveScreen();
}

void GamePlayScript::ShowObjectiveScreen() {
  StopTimer(true);
  SetShown(objectiveScreen, true);
}

void GamePlayScript::OK_ButtonPressed() {
  Sounds::PlayMusic(gpSound);
  Sounds::PlayUISound(buttonclickSound);
  SetShown(objectiveScreen, false);
  if (currentMode == GameMode::MissionMode || currentMode == GameMode::CareerMode) ResumeTimer();
  SetShown(Coins, true);
  SetShown(XP, true);
}

// --- The rate prompt -------------------------------------------------------------

void GamePlayScript::ShowRateScreen() {
  Sounds::PauseAllMusic();
  Sounds::PlaySound(levelcompleteSound);
  SetShown(rateScreen, true);
}

void GamePlayScript::Rate() {
  Sounds::PlayUISound(buttonclickSound);
  engine::Application::OpenURL(GameConstants::_RateUs);
  SetShown(rateScreen, false);
}

void GamePlayScript::NotNow() {
  Sounds::PlayUISound(buttonclickSound);
  SetShown(rateScreen, false);
}
