// Puts the level logic on the gameplay scene's objects: the spawner on
// "SpawnHandler", the trigger rules on the bikes and the play area, and the
// level controller with its countdown on "GameController", every reference
// pointing at this scene's content.
#pragma once

#include "scenes/gameplay/CallingSet.h"
#include "scenes/gameplay/GamePlayHud.h"
#include "scenes/gameplay/GamePlaySceneRefs.h"

class GamePlayScript;
class SpawnHandler;

namespace scenes {

// "GameController" with GamePlayScript and TimerScript, fields still empty.
// Create it after the spawner's object: set-up follows scene order, and the
// controller's must come second (it restores the time the spawner freezes).
GamePlayScript* CreateGameController();

// The spawner on refs.spawner (its children are the customer spawn points),
// with the event that gives a free or career ride its first order.
SpawnHandler* AddSpawner(const GamePlaySceneRefs& refs);

// PlayerTriggerHandler on every bike, failTrigger on the play area.
void AddTriggerRules(const GamePlaySceneRefs& refs, const HudObjects& hud, SpawnHandler* spawner);

// Every scene reference of the controller and its countdown.
void WireGameController(GamePlayScript& controller, const GamePlaySceneRefs& refs, const HudObjects& hud,
                        const CallingSetObjects& calling, SpawnHandler* spawner);

// Each mission layout's way back for the guide arrow, and an Animator on
// every waiting customer (the hand-overs set its "receive").
void DressMissionLayouts(const GamePlaySceneRefs& refs);

}  // namespace scenes
