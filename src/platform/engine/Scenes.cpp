/*
 * Forwards game code's scene calls to the SceneManager of the current engine, looked up anew on
 * each call so that no reference outlives its engine. RemoveSceneLoaded alone uses TryCurrent and
 * does nothing when there is no engine.
 */
#include "platform/engine/Scenes.h"

#include <utility>

#include "platform/engine/Engine.h"

namespace engine::Scenes {

namespace {
SceneManager& Manager() { return Engine::Current().scenes(); }
}  // namespace

void LoadScene(std::string_view name, LoadSceneMode mode) { Manager().LoadScene(name, mode); }

std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return Manager().LoadSceneAsync(name, mode);
}

void Cancel(const std::shared_ptr<AsyncOperation>& operation) { Manager().Cancel(operation); }

Scene GetActiveScene() { return Manager().GetActiveScene(); }

int AddSceneLoaded(SceneManager::LoadedHandler handler) { return Manager().AddSceneLoaded(std::move(handler)); }

void RemoveSceneLoaded(int token) {
  if (Engine* engine = Engine::TryCurrent()) engine->scenes().RemoveSceneLoaded(token);
}

}  // namespace engine::Scenes
