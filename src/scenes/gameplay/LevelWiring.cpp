/*
 * Connects the built scene to the gameplay scripts: it creates the controller, spawner and trigger
 * components and copies references to screens, sounds and world objects into their fields.
 * CreateGameController comes first, because the HUD buttons bind to the controller; AddSpawner
 * then supplies the SpawnHandler for AddTriggerRules and WireGameController. The HUD must be
 * complete before either of those two runs, as its pointers are copied once and later changes to
 * HudObjects do not reach the scripts.
 */
#include "scenes/gameplay/LevelWiring.h"

#include <string>

#include "ads/ADsShower.h"
#include "gameplay/AiCarStopScript.h"
#include "gameplay/GamePlayScript.h"
#include "gameplay/PlayerTriggerHandler.h"
#include "gameplay/SpawnHandler.h"
#include "gameplay/TimerScript.h"
#include "gameplay/failTrigger.h"
#include "gameplay/returnTaget.h"
#include "platform/audio/Assets.h"
#include "platform/engine/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/audio/GameClips.h"
#include "scenes/gameplay/FirstOrderEvent.h"
#include "scenes/gameplay/PlayerBikes.h"

namespace scenes {

namespace {

using engine::GameObject;
using ObjectRefs = std::vector<engine::Ref<GameObject>>;

template <typename T>
ObjectRefs RefsTo(const std::vector<T*>& objects) {
  return {objects.begin(), objects.end()};
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) { return engine::Assets::Clip(name); }

// The position in the list is the line number, so the male and female lists have equal length and
// match line by line.
std::vector<std::shared_ptr<engine::AudioClip>> Voice(bool female) {
  std::vector<std::shared_ptr<engine::AudioClip>> lines;
  for (int line = 0; line < clips::kConversationLines; ++line) lines.push_back(Clip(clips::VoiceLine(female, line)));
  return lines;
}

void WireScreens(GamePlayScript& c, const HudObjects& hud) {
  c.gpButtons = hud.gpButtons;
  c.rccButtons = hud.rccButtons;
  c.nextlevelbtn = hud.nextlevelbtn;
  c.levelfailScreen = hud.levelfailScreen;
  c.levelcompleteScreen = hud.levelcompleteScreen;
  c.levelPaidText = hud.levelPaidText;
  c.pauseScreen = hud.pauseScreen;
  c.objectiveScreen = hud.objectiveScreen;
  c.rateScreen = hud.rateScreen;
  c.StartObjectiveScreen = hud.startObjectiveScreen;
  c.Coins = hud.coins;
  c.XP = hud.xp;
  c.beginnerDrivingLicense = hud.beginnerDrivingLicense;
  c.advanceDrivingLicense = hud.advanceDrivingLicense;
  c.proDrivingLicense = hud.proDrivingLicense;
  c.BikeControlBtns = hud.bikeControlBtns;
  c.citymap = hud.citymap;
  c.ConversationPanelWindow = hud.conversationPanelWindow;
  c.ConversationDialogbox = hud.conversationDialogbox;
}

// The failed and pause sounds reuse clips already stored in the controller, so their assignments
// have to follow the ones they read from.
void WireSounds(GamePlayScript& c) {
  c.buttonclickSound = Clip(clips::kButtonClick);
  c.levelcompleteSound = Clip(clips::kLevelComplete);
  c.levelfailedSound = c.levelcompleteSound;  // the failed screen plays the completion clip too
  c.pauseSound = c.buttonclickSound;
  c.gpSound = Clip(clips::kGameplayMusic);
  c.TalkingMale = Voice(false);
  c.TalkingFemale = Voice(true);
}

void WireWorld(GamePlayScript& c, const GamePlaySceneRefs& refs, const CallingSetObjects& calling) {
  c.traffic = refs.traffic;
  c.waypointSystem = refs.waypointSystem;
  c.map = refs.map;
  c.bikeCamera = refs.bikeCamera;
  // Two separate fields whose names differ only in the case of one letter, so take care not to
  // swap them.
  c.callingscene = calling.callingscene;
  c.callingScene = calling.callingScene;
  c.anim.assign(calling.anim.begin(), calling.anim.end());
  c.cousCam = RefsTo(calling.cousCam);
  c.Levels = refs.missions;
}

// Accepts null and leaves an existing Animator alone, so calling it again for the same figure adds
// nothing.
void AddAnimator(GameObject* figure) {
  if (figure && !figure->GetComponent<engine::Animator>()) figure->AddComponent<engine::Animator>();
}

}  // namespace

GamePlayScript* CreateGameController() {
  GameObject* holder = GameObject::Create("GameController");
  auto* controller = holder->AddComponent<GamePlayScript>();
  controller->levelStarted.AddListener([] { ADsShower::LevelStartAds(); });
  // WireGameController looks for the TimerScript on this same object and uses it at once, so it
  // has to be in place before the wiring.
  holder->AddComponent<TimerScript>();
  return controller;
}

SpawnHandler* AddSpawner(const GamePlaySceneRefs& refs) {
  auto* spawner = refs.spawner->AddComponent<SpawnHandler>();
  // The object that carries the handler also serves as its customerSpawnPoints, and
  // FirstOrderEvent joins them on it below.
  spawner->customerSpawnPoints = refs.spawner;
  spawner->taxiSpawnPoints = refs.taxiSpawnPoints;
  spawner->characters = refs.characters;
  spawner->missions = refs.missions;
  spawner->drivingTest = refs.drivingTest;
  spawner->all_Taxis = refs.allTaxis;
  refs.spawner->AddComponent<FirstOrderEvent>()->spawner = spawner;
  return spawner;
}

void AddTriggerRules(const GamePlaySceneRefs& refs, const HudObjects& hud, SpawnHandler* spawner) {
  const auto thanks = Clip(clips::kPassengerThanks);
  // Each bike in allTaxis gets its own handler, but they share the spawner, gauge, blackout,
  // controls, map and thanks clip; only the internal parts are looked up per bike. The blackout
  // must already be built, since its Image is fetched here.
  for (const auto& bike : refs.allTaxis) {
    auto* rules = bike->AddComponent<PlayerTriggerHandler>();
    rules->spawnScript = spawner;
    rules->parkingImg = hud.parkingImg;
    rules->blackoutImg = hud.blackoutImg->GetComponent<engine::Image>();
    rules->Driver_Thankining = thanks;
    rules->bikeinternal = RefsTo(BikeInternalParts(bike.get()));
    rules->ControlBtns = hud.bikeControlBtns;
    rules->citymap = hud.citymap;
  }
  refs.playArea->AddComponent<failTrigger>();
}

void WireGameController(GamePlayScript& controller, const GamePlaySceneRefs& refs, const HudObjects& hud,
                        const CallingSetObjects& calling, SpawnHandler* spawner) {
  WireScreens(controller, hud);
  WireSounds(controller);
  WireWorld(controller, refs, calling);
  controller.spawnhandler = spawner;
  // This is the transparent label from BuildTimerPanel that CountdownClock also holds, so timer
  // and visible clock meet in its text.
  controller.gameObject()->GetComponent<TimerScript>()->timeText = hud.timeText;
}

void DressMissionLayouts(const GamePlaySceneRefs& refs) {
  for (size_t n = 0; n < refs.missions.size(); ++n) {
    GameObject* layout = refs.missions[n].get();
    if (!layout) continue;
    // Targets pair with missions by index, and that list may be shorter or hold nulls: with five
    // missions and three targets, layouts 3 and 4 still get a returnTaget, only without a Target
    // assigned. A null layout is skipped without shifting the pairs after it.
    auto* way = layout->AddComponent<returnTaget>();
    if (n < refs.missionTargets.size() && refs.missionTargets[n]) way->Target = refs.missionTargets[n]->transform();
    for (GameObject* child : layout->children())
      if (child->CompareTag("Customer") || child->CompareTag("ReachPoint")) AddAnimator(child);
  }
}

}  // namespace scenes
