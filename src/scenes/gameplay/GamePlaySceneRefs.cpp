/*
 * Locates the scene's reference holder and publishes its fields to reflection by name, together
 * with those of two smaller scene components. Binding describes types, not instances, so it can
 * run when the scene is registered, before any of its objects exist. The search, in contrast,
 * needs a running engine and a holder that has already been created. The holder's fields are bound
 * read-only, while the two other components use the binder's default access.
 */
#include "scenes/gameplay/GamePlaySceneRefs.h"

#include "gameplay/SpawnHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/kits/MotorbikeController.h"
#include "scenes/gameplay/FirstOrderEvent.h"
#include "scenes/gameplay/MapTargetMarker.h"

namespace scenes {

// Walks the live components until one casts to this type, so the cost grows with the scene and a
// caller that needs it often should keep the result. If there were two holders, the first in the
// list would win. Callers must check for null.
GamePlaySceneRefs* GamePlaySceneRefs::Find() {
  // Checked first because the loop below goes through Current(), which is to be used only once an
  // engine is known to exist.
  if (!engine::Engine::TryCurrent()) return nullptr;
  for (engine::Component* component : engine::Engine::Current().LiveComponents())
    if (auto* refs = dynamic_cast<GamePlaySceneRefs*>(component)) return refs;
  return nullptr;
}

namespace {

// The scene's builders fill these members directly in C++; reflection may look at them but not
// rewire them. The strings are the lookup keys and do not follow a renamed member, and a new
// member stays invisible to reflection until it gets its own line here.
void BindRefs(engine::ClassBinder<GamePlaySceneRefs>& b) {
  b.Field("traffic", &GamePlaySceneRefs::traffic, engine::Access::ReadOnly);
  b.Field("waypointSystem", &GamePlaySceneRefs::waypointSystem, engine::Access::ReadOnly);
  b.Field("map", &GamePlaySceneRefs::map, engine::Access::ReadOnly);
  b.Field("spawner", &GamePlaySceneRefs::spawner, engine::Access::ReadOnly);
  b.Field("characters", &GamePlaySceneRefs::characters, engine::Access::ReadOnly);
  b.Field("allTaxis", &GamePlaySceneRefs::allTaxis, engine::Access::ReadOnly);
  b.Field("taxiSpawnPoints", &GamePlaySceneRefs::taxiSpawnPoints, engine::Access::ReadOnly);
  b.Field("missions", &GamePlaySceneRefs::missions, engine::Access::ReadOnly);
  b.Field("missionTargets", &GamePlaySceneRefs::missionTargets, engine::Access::ReadOnly);
  b.Field("drivingTest", &GamePlaySceneRefs::drivingTest, engine::Access::ReadOnly);
  b.Field("playArea", &GamePlaySceneRefs::playArea, engine::Access::ReadOnly);
  b.Field("playerBike", &GamePlaySceneRefs::playerBike, engine::Access::ReadOnly);
  b.Field("bikeinternal", &GamePlaySceneRefs::bikeinternal, engine::Access::ReadOnly);
  b.Field("bikeCamera", &GamePlaySceneRefs::bikeCamera, engine::Access::ReadOnly);
  b.Field("mainCamera", &GamePlaySceneRefs::mainCamera, engine::Access::ReadOnly);
  b.Field("controlBtns", &GamePlaySceneRefs::controlBtns, engine::Access::ReadOnly);
  b.Field("citymap", &GamePlaySceneRefs::citymap, engine::Access::ReadOnly);
  b.Field("gameController", &GamePlaySceneRefs::gameController, engine::Access::ReadOnly);
  b.Field("canvas", &GamePlaySceneRefs::canvas, engine::Access::ReadOnly);
  b.Field("gpButtons", &GamePlaySceneRefs::gpButtons, engine::Access::ReadOnly);
  b.Field("rccButtons", &GamePlaySceneRefs::rccButtons, engine::Access::ReadOnly);
  b.Field("parkingImg", &GamePlaySceneRefs::parkingImg, engine::Access::ReadOnly);
  b.Field("blackoutImg", &GamePlaySceneRefs::blackoutImg, engine::Access::ReadOnly);
  // This name and the next differ only in the case of one letter but stand for two objects, the
  // callers and the room round them, so lookups must keep the exact case.
  b.Field("callingscene", &GamePlaySceneRefs::callingscene, engine::Access::ReadOnly);
  b.Field("callingScene", &GamePlaySceneRefs::callingScene, engine::Access::ReadOnly);
}

}  // namespace

void BindGamePlaySceneTypes() {
  auto& registry = engine::Registry::Instance();
  registry.Class<GamePlaySceneRefs>("GamePlaySceneRefs", BindRefs);
  // No access is passed for this field or the marker's below, unlike the read-only holder above.
  registry.Class<FirstOrderEvent>("FirstOrderEvent", [](engine::ClassBinder<FirstOrderEvent>& b) {
    b.Field("spawner", &FirstOrderEvent::spawner);
  });
  registry.Class<MapTargetMarker>("MapTargetMarker", [](engine::ClassBinder<MapTargetMarker>& b) {
    b.Field("bike", &MapTargetMarker::bike);
    b.Field("mark", &MapTargetMarker::mark);
    b.Field("beacon", &MapTargetMarker::beacon);
    b.Field("height", &MapTargetMarker::height);
  });
}

}  // namespace scenes
