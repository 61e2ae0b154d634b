#include "scenes/SceneCatalog.h"

#include "platform/engine/SceneManager.h"

namespace scenes {

void RegisterGameScenes(engine::SceneManager& /*scenes*/) {
  // The game's scenes join this list as their content is built.
}

void CreatePersistentObjects() {
  // The persistent managers join this list with their capabilities.
}

}  // namespace scenes
