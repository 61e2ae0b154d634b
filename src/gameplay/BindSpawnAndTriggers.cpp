// Reflection for the spawner and the bike's contact rules, so the scene binds
// them by name and scenarios inspect and drive them.
#include "gameplay/AiCarStopScript.h"
#include "gameplay/PlayerTriggerHandler.h"
#include "gameplay/SpawnHandler.h"
#include "gameplay/failTrigger.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Reflection.h"
#include "platform/kits/PathMover.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"

namespace {

using engine::ClassBinder;

// Binding takes addresses only, so this can run before any spawner exists.
void BindSpawner(ClassBinder<SpawnHandler>& b) {
  b.Field("customerSpawnPoints", &SpawnHandler::customerSpawnPoints);
  b.Field("CustomerReachPoint", &SpawnHandler::CustomerReachPoint);
  b.Field("taxiSpawnPoints", &SpawnHandler::taxiSpawnPoints);
  b.Field("characters", &SpawnHandler::characters);
  b.Field("spawnCube", &SpawnHandler::spawnCube);
  b.Field("missions", &SpawnHandler::missions);
  b.Field("drivingTest", &SpawnHandler::drivingTest);
  b.Field("all_Taxis", &SpawnHandler::all_Taxis);
  b.Field("taxi", &SpawnHandler::taxi);
  b.Field("missionCustomers", &SpawnHandler::missionCustomers);
  b.Field("missionCubes", &SpawnHandler::missionCubes);
  // Static, hence StaticField: there is no object for a member pointer to be applied to.
  b.StaticField("_instance", &SpawnHandler::_instance);
  b.Field("R", &SpawnHandler::R);
  b.Field("C", &SpawnHandler::C);
  b.Op("SpawnTaxi", &SpawnHandler::SpawnTaxi);
  b.Op("FreeModeStartScene", &SpawnHandler::FreeModeStartScene);
  b.Op("NewOrderAlert", &SpawnHandler::NewOrderAlert);
  b.Op("SpawnMission", &SpawnHandler::SpawnMission);
  b.Op("SpawnDrivingTest", &SpawnHandler::SpawnDrivingTest);
  b.Op("SpawnCharacter", &SpawnHandler::SpawnCharacter);
  b.Op("SpawnCube", &SpawnHandler::SpawnCube);
  b.Op("SpawnChrPointOff", &SpawnHandler::SpawnChrPointOff);
  b.Op("Delay", &SpawnHandler::Delay);
  b.Op("Delay1", &SpawnHandler::Delay1);
  // Static as well, so it needs no spawner to be called on, unlike the operations above.
  b.StaticOp("ResetStatics", &SpawnHandler::ResetStatics);
}

void BindTriggerHandler(ClassBinder<PlayerTriggerHandler>& b) {
  using H = PlayerTriggerHandler;
  b.Field("spawnScript", &H::spawnScript);
  b.Field("parkingImg", &H::parkingImg);
  b.Field("blackoutImg", &H::blackoutImg);
  b.Field("customer", &H::customer);
  b.Field("once", &H::once);
  b.Field("minusXP", &H::minusXP);
  // Spelled with a small p, where minusXP has a capital one. The strings copy each member's
  // spelling exactly, so keep them apart when editing.
  b.Field("fixMinusXp", &H::fixMinusXp);
  b.Field("smove", &H::smove);
  b.Field("oncecall", &H::oncecall);
  // A clip is no registry value: it reads as its name, or none.
  b.Property("Driver_Thankining", [](H& self) {
    // The pointer is tested before name() is called, and both arms are Values so the conditional
    // has one type. The similar ClipName helper sits in another source file's unnamed namespace
    // and can't be reached from here.
    return self.Driver_Thankining ? engine::Value(self.Driver_Thankining->name()) : engine::Value();
  });
  b.Field("bikeinternal", &H::bikeinternal);
  b.Field("rb", &H::rb);
  b.Field("ControlBtns", &H::ControlBtns);
  b.Field("citymap", &H::citymap);
  b.Op("Delaytraffic", &H::Delaytraffic);
}

}  // namespace

// Has to run before these types are looked up by name. It lives in the global namespace, while
// BindSceneBehaviours is in gameplay, so callers qualify the two differently.
void BindSpawnAndTriggerTypes() {
  auto& registry = engine::Registry::Instance();
  registry.Class<SpawnHandler>("SpawnHandler", BindSpawner);
  // MissionSpawner has a missions member of its own, separate from the one BindSpawner binds on
  // SpawnHandler, so the class name decides which is meant.
  registry.Class<MissionSpawner>(
      "MissionSpawner", [](ClassBinder<MissionSpawner>& b) { b.Field("missions", &MissionSpawner::missions); });
  registry.Class<PlayerTriggerHandler>("PlayerTriggerHandler", BindTriggerHandler);
  // Known by name only; none of its members is bound.
  registry.Class<failTrigger>("failTrigger");
  // The two fields can be read and changed by name; no operation is bound for this class.
  registry.Class<AiCarStopScript>("AiCarStopScript", [](ClassBinder<AiCarStopScript>& b) {
    b.Field("sm", &AiCarStopScript::sm);
    b.Field("holdFor", &AiCarStopScript::holdFor);
  });
}
