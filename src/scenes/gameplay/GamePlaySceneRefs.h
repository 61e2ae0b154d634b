// What the gameplay scene's content holds for the level logic: one component
// on the scene's "GamePlay" object that names every object the level session,
// the spawner and the trigger rules work with, so they are wired to exactly
// these. Read-only references to scene objects; none once an object is gone.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace scenes {

class GamePlaySceneRefs : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  ObjectRef traffic;                      // the traffic system (switched off for driving tests)
  ObjectRef waypointSystem;               // its routes, likewise
  ObjectRef map;                          // the map camera, likewise
  ObjectRef spawner;                      // "SpawnHandler": its children are the customer spawn points
  std::vector<ObjectRef> characters;      // customer templates, women first (0..2)
  std::vector<ObjectRef> allTaxis;        // bike n at entry n - 1
  ObjectRef taxiSpawnPoints;              // a child per bike start pose
  std::vector<ObjectRef> missions;        // by mission number; entry 0 none
  std::vector<ObjectRef> missionTargets;  // each mission's "ReturnTarget"; entry 0 none
  std::vector<ObjectRef> drivingTest;     // by test number; entry 0 none
  ObjectRef playArea;                     // the volume whose exit fails the level
  ObjectRef playerBike;                   // the bike the player chose, entry of allTaxis
  std::vector<ObjectRef> bikeinternal;    // the player bike's four pick-up parts
  ObjectRef bikeCamera;                   // the chase camera rig
  ObjectRef mainCamera;                   // its camera, tagged "MainCamera"
  ObjectRef controlBtns;                  // "BikeControlBtns", the bikes' driving controls
  ObjectRef citymap;                      // the on-screen city map
  ObjectRef gameController;               // "GameController": GamePlayScript and TimerScript
  ObjectRef canvas;                       // the HUD and every screen (paths in GamePlayHud.h)
  ObjectRef gpButtons, rccButtons;        // the two groups of driving buttons
  ObjectRef parkingImg;                   // the parking gauge (a filled image)
  ObjectRef blackoutImg;                  // the full-screen fade of the hand-overs
  ObjectRef callingscene;                 // the callers of the missions' telephone orders
  ObjectRef callingScene;                 // the room round them

  // The scene's instance, or nullptr outside the gameplay scene.
  static GamePlaySceneRefs* Find();
};

// Registers GamePlaySceneRefs and FirstOrderEvent for reflection; safe to call more than once.
void BindGamePlaySceneTypes();

}  // namespace scenes
