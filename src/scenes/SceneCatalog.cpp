#include "scenes/SceneCatalog.h"

#include "audio/SoundManager.h"
#include "platform/engine/SceneManager.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {

void RegisterGameScenes(engine::SceneManager& scenes) {
  // The game's scenes join this list as their content is built.
  RegisterGamePlayScene(scenes);
}

void CreatePersistentObjects() {
  // The persistent managers join this list with their capabilities.
  TovikTools::SoundManager::SoundManager::instance();
}

}  // namespace scenes
