/*
 * Sets the level up for its game mode, then supplies customers and orders while it runs. Awake
 * stops the clock and picks the bike, which Start places: at a random start point in free and
 * career mode, or at child 0 of the mission or driving test layout. SpawnCharacter draws R, a
 * child index in customerSpawnPoints, and C, an index into the character templates. The order
 * messages and the choice of starting direction read these, so it has to run before them.
 */
#include "gameplay/SpawnHandler.h"

#include <string>

#include "gameplay/GamePlayScript.h"
#include "gameplay/pizzaboxoff.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/ChaseCamera.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

engine::Ref<SpawnHandler> SpawnHandler::_instance;

namespace {

using GameMode = GamePlayScript::GameMode;

GamePlayScript* Level() { return GamePlayScript::_instance.get(); }

GameMode CurrentMode() {
  if (GamePlayScript* level = Level()) return level->currentMode;
  return GamePlayScript::ModeFromMenu(GameConstants::currentMode);
}

// Entry `index` of a table of GameConstants; entry 0 when the index is off
// the table (logged). The table is never empty in the game; an empty one
// yields the type's empty value.
template <typename T>
T TableEntry(const std::vector<T>& table, int index, std::string_view what) {
  if (index >= 0 && index < static_cast<int>(table.size())) return table[static_cast<size_t>(index)];
  engine::Debug::LogWarning("SpawnHandler: no " + std::string(what) + " entry " + std::to_string(index) +
                            "; using the first");
  return table.empty() ? T{} : table.front();
}

template <typename T>
const T& RandomEntry(const std::vector<T>& table) {
  // Static, so the reference returned for an empty table stays valid after the call.
  static const T none{};
  if (table.empty()) return none;
  return table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
}

std::string RandomName(bool female) {
  return RandomEntry(female ? GameConstants::femaleNames : GameConstants::maleNames);
}

void SetGuideTarget(engine::Transform* target) {
  engine::ChaseCamera* camera = engine::ChaseCamera::current.get();
  if (camera && camera->bikeScript) camera->bikeScript->target = target;
}

}  // namespace

// Accepts the index only if it is at least first and its entry is set; otherwise it takes the
// first set entry from first onwards. With first 1 and a list of five, index 9 yields entry 1, or
// entry 2 if 1 is empty, and never entry 0.
engine::GameObject* SpawnHandler::EntryOrFirst(const std::vector<ObjectRef>& list, int index, int first,
                                               std::string_view what, bool log) {
  if (index >= first && index < static_cast<int>(list.size()) && list[static_cast<size_t>(index)])
    return list[static_cast<size_t>(index)].get();
  for (size_t k = static_cast<size_t>(first < 0 ? 0 : first); k < list.size(); ++k) {
    if (!list[k]) continue;
    if (log)
      engine::Debug::LogWarning("SpawnHandler: no " + std::string(what) + " at entry " + std::to_string(index) +
                                "; using entry " + std::to_string(k));
    return list[k].get();
  }
  if (log) engine::Debug::LogError("SpawnHandler: no " + std::string(what) + " at all");
  return nullptr;
}

// Quiet because SpawnMission has already logged a replacement for the same number, and drop-offs
// ask again for each next customer.
engine::GameObject* SpawnHandler::MissionLayout(int level) const {
  return EntryOrFirst(missions, level, 1, "mission layout", false);
}

void SpawnHandler::Awake() {
  engine::Time::SetTimeScale(0);
  int car = engine::PlayerPrefs::GetInt(PrefKeys::kSelectedCar, PrefKeys::kDefaultSelectedCar);
  // Saved bike numbers count from 1 and the list from 0, so bike 3 is entry 2.
  taxi = EntryOrFirst(all_Taxis, car - 1, 0, "bike");
}

void SpawnHandler::Start() {
  customerSpawnPoints = gameObject();
  GamePlayScript* level = Level();
  switch (CurrentMode()) {
    case GameMode::FreeMode:
    case GameMode::CareerMode:
      SpawnTaxi();
      SpawnCharacter();
      // Needs the bike placed and R drawn, which the two calls above do.
      if (engine::GameObject* point = customerSpawnPoints->GetChild(R)) FaceTaxiTowards(point->transform()->position());
      break;
    case GameMode::DrivingMode:
      SpawnDrivingTest(level ? level->selectedDrivingTestPLayerPrefs : PrefKeys::kDefaultSelectedDrivingTest);
      break;
    case GameMode::MissionMode:
      // Logged after the spawn, so a replaced mission number shows the replacement.
      SpawnMission(level ? level->selectedMissionPlayerPrefs : PrefKeys::kDefaultSelectedMission);
      if (level)
        engine::Debug::Log("SelectedMissionPlayerPrefs Value===" + std::to_string(level->selectedMissionPlayerPrefs));
      break;
  }
}

void SpawnHandler::PlaceTaxiAt(const engine::GameObject* pose) {
  if (!taxi || !pose) return;
  taxi->SetActive(false);
  taxi->transform()->SetPosition(pose->transform()->position());
  taxi->transform()->SetRotation(pose->transform()->rotation());
  taxi->SetActive(true);
}

void SpawnHandler::StartCountdown(float seconds) {
  if (GamePlayScript* level = Level()) level->StartTimer(seconds);
}

void SpawnHandler::SpawnTaxi() {
  const int points = taxiSpawnPoints ? taxiSpawnPoints->childCount() : 0;
  if (points == 0) {
    engine::Debug::LogError("SpawnHandler: no start points for the bike; it stays where it is");
    return;
  }
  // Kept for FaceTaxiTowards, which takes the turned pose from this point's child 0.
  taxiStart_ = taxiSpawnPoints->GetChild(engine::Random::Range(0, points));
  PlaceTaxiAt(taxiStart_.get());
}

void SpawnHandler::FaceTaxiTowards(const engine::Vector3& goal) {
  engine::GameObject* turned = taxiStart_ ? taxiStart_->GetChild(0) : nullptr;
  if (!taxi || !turned) return;
  const engine::Transform* bike = taxi->transform();
  const engine::Vector3 toGoal = goal - bike->position();
  // The dot product with a unit forward is the distance ahead. A goal 20 m behind the bike gives
  // -20, and a pose turned half round on the same spot gives 20, so the bike moves to it. On a tie
  // it stays.
  const float ahead = glm::dot(bike->forward(), toGoal);
  const float turnedAhead = glm::dot(turned->transform()->forward(), goal - turned->transform()->position());
  if (turnedAhead > ahead) PlaceTaxiAt(turned);
}

void SpawnHandler::FreeModeStartScene() { NewOrderAlert(); }

void SpawnHandler::NewOrderAlert() {
  const std::string name = RandomName(C == 0 || C == 1 || C == 2);
  const std::string place = RandomEntry(GameConstants::placesNames);
  // The upper bound is left out: 45 to 80 seconds.
  if (CurrentMode() == GameMode::CareerMode) StartCountdown(static_cast<float>(engine::Random::Range(45, 81)));
  if (GamePlayScript* level = Level())
    level->GiveOrderFirst("HI! Dave " + name + ".Is Waiting For Ordered Pizza Please Go & Deliver a Pizza to " + place +
                          ". Be A Good Pizza Boy");
}

void SpawnHandler::SpawnMission(int level) {
  // Mission numbers start at 1, the table at 0. The time is looked up before the number is
  // replaced below, so mission 20 runs a random layout on its own time, entry 19 if there is one.
  StartCountdown(TableEntry(GameConstants::missionsTime, level - 1, "mission time"));
  // From 20 on, the layout is drawn from 5 to 17. The new number goes to the prefs and the level
  // as well, because PlayerTriggerHandler finds the next customer's layout through the level's
  // copy.
  if (level >= 20) {
    level = engine::Random::Range(5, 18);
    engine::PlayerPrefs::SetInt(PrefKeys::kSelectedMission, level);
    if (GamePlayScript* controller = Level()) controller->selectedMissionPlayerPrefs = level;
  }
  engine::GameObject* layout = EntryOrFirst(missions, level, 1, "mission layout");
  if (!layout) return;
  layout->SetActive(true);
  PlaceTaxiAt(layout->GetChild(0));
  for (const engine::GameObject* child : layout->children()) {
    // Tallied from the layout's direct children; each mission drop-off then takes one off
    // missionCustomers, and the mission is complete at zero.
    if (child->CompareTag("Customer")) ++missionCustomers;
    if (child->CompareTag("ReachPoint")) ++missionCubes;
  }
}

void SpawnHandler::SpawnDrivingTest(int level) {
  if (engine::GameObject* course = EntryOrFirst(drivingTest, level, 1, "driving test")) {
    course->SetActive(true);
    PlaceTaxiAt(course->GetChild(0));
  }
  // The objective is shown even if no course was found. Test 1 is entry 1 of the courses but entry
  // 0 of the texts.
  if (GamePlayScript* controller = Level())
    controller->ShowObjectiveScreen(
        TableEntry(GameConstants::drivingtestObjective, level - 1, "driving test objective"));
}

void SpawnHandler::SpawnCharacter() {
  const int points = customerSpawnPoints ? customerSpawnPoints->childCount() : 0;
  if (points == 0) {
    engine::Debug::LogError("SpawnHandler: no customer spawn points; no customer spawned");
    return;
  }
  R = engine::Random::Range(0, points);
  customerSpawnPoints->GetChild(R)->SetActive(true);
  C = engine::Random::Range(0, static_cast<int>(characters.size()));
  // Drawn once more if it matches the last point used. A repeat stays possible: with four points,
  // about one time in 16.
  if (R == GameConstants::currentSpawnPoint) R = engine::Random::Range(0, points);
  const engine::GameObject* original = EntryOrFirst(characters, C, 0, "customer template");
  if (!original) return;
  const engine::Transform* point = customerSpawnPoints->GetChild(R)->transform();
  engine::GameObject* copy = engine::Instantiate(original, point->position(), point->rotation());
  copy->SetName("Customer");
  GameConstants::currentSpawnPoint = R;
  if (CurrentMode() == GameMode::CareerMode) {
    engine::Debug::Log("Timer Start ho gya");
    StartCountdown(static_cast<float>(engine::Random::Range(45, 120)));
  }
  StartCoroutine(Delay(copy));
}

void SpawnHandler::SpawnCube() {
  // C still belongs to the customer spawned last, so this has to run before the next
  // SpawnCharacter for the name to suit that customer.
  const std::string name = RandomName(C == 0 || C == 1);
  const std::string place = RandomEntry(GameConstants::placesNames);
  if (CurrentMode() == GameMode::CareerMode) StartCountdown(static_cast<float>(engine::Random::Range(45, 81)));
  if (GamePlayScript* level = Level())
    level->ShowObjectiveScreen("Now Go to " + name + " Home And Deliver a Pizza to " + place + ".");
}

void SpawnHandler::SpawnChrPointOff() {
  if (engine::GameObject* point = customerSpawnPoints ? customerSpawnPoints->GetChild(R) : nullptr)
    point->SetActive(false);
}

engine::Routine SpawnHandler::Delay(engine::Ref<engine::GameObject> G) {
  co_await engine::WaitForSeconds{2};
  // The copy may be gone after the 2 seconds; the guide then keeps the target it had.
  if (!G) co_return;
  if (const pizzaboxoff* box = G->GetComponent<pizzaboxoff>()) SetGuideTarget(box->PakingPt.get());
}

engine::Routine SpawnHandler::Delay1() { co_await engine::WaitForSeconds{3}; }
