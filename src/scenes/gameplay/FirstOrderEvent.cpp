/*
 * On start, reads the mode from the level's static instance and calls the spawner for free and
 * career rides; without a level or a spawner it does nothing.
 */
#include "scenes/gameplay/FirstOrderEvent.h"

#include "gameplay/GamePlayScript.h"
#include "gameplay/SpawnHandler.h"

namespace scenes {

void FirstOrderEvent::Start() {
  const GamePlayScript* level = GamePlayScript::_instance.get();
  if (!level || !spawner) return;
  using Mode = GamePlayScript::GameMode;
  if (level->currentMode == Mode::FreeMode || level->currentMode == Mode::CareerMode) spawner->FreeModeStartScene();
}

}  // namespace scenes
