// Prepares the gameplay scene for the chosen mode: picks and places the
// player's bike, activates the mission or driving-test layout, spawns the
// customers of free and career play, composes the order texts and starts the
// countdown of timed modes through the level controller.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class SpawnHandler : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  // Before the level controller (GamePlayScript::kExecutionOrder).
  static constexpr int kExecutionOrder = 5;
  int ExecutionOrder() const override { return kExecutionOrder; }

  ObjectRef customerSpawnPoints;  // replaced by this object at start
  ObjectRef CustomerReachPoint;
  ObjectRef taxiSpawnPoints;
  std::vector<ObjectRef> characters;
  ObjectRef spawnCube;
  std::vector<ObjectRef> missions;     // by mission number; entry 0 unused
  std::vector<ObjectRef> drivingTest;  // by test number; entry 0 unused
  std::vector<ObjectRef> all_Taxis;    // bike n at entry n - 1
  ObjectRef taxi;
  int missionCustomers = 0;
  int missionCubes = 0;
  static engine::Ref<SpawnHandler> _instance;  // declared, set by nobody
  int R = 0;
  int C = 0;

  void Awake() override;
  void Start() override;

  void SpawnTaxi();
  // Turns the bike round at its start point (onto the start's child 0, the
  // same spot facing the other way) when that faces `goal` more nearly; a
  // start without one, or a bike not started by SpawnTaxi, stays as it is.
  void FaceTaxiTowards(const engine::Vector3& goal);
  void FreeModeStartScene();
  void NewOrderAlert();
  void SpawnMission(int level);
  void SpawnDrivingTest(int level);
  void SpawnCharacter();
  void SpawnCube();
  void SpawnChrPointOff();
  engine::Routine Delay(engine::Ref<engine::GameObject> G);
  engine::Routine Delay1();

  // The layout of mission `level`, or the first layout there is when a
  // damaged number points nowhere; nullptr without any. Quiet: the spawner
  // logs the fallback once when it activates the layout.
  engine::GameObject* MissionLayout(int level) const;

  static void ResetStatics() { _instance = nullptr; }

  // Entry `index` of `list`; out of range or empty there, the first present
  // entry from `first` on, with one log line naming `what`; nullptr (logged)
  // when there is none. Saved numbers index these lists, so a hand-edited
  // save must not reach past them.
  static engine::GameObject* EntryOrFirst(const std::vector<ObjectRef>& list, int index, int first,
                                          std::string_view what, bool log = true);

 private:
  void PlaceTaxiAt(const engine::GameObject* pose);
  ObjectRef taxiStart_;  // the start point SpawnTaxi chose last
  void StartCountdown(float seconds);
};

// The mission layouts list with no behaviour of its own.
class MissionSpawner : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> missions;
};

// Registers the spawner and the trigger-rule components for reflection.
void BindSpawnAndTriggerTypes();
