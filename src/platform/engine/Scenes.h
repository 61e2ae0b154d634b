// Game code's view of the current engine's scene loading, as it has Time and
// Input: the calls a component makes without reaching for the engine itself.
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/SceneManager.h"

namespace engine::Scenes {

// Takes effect at the start of the next frame.
void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
// Drops a pending asynchronous load: its scene is never built.
void Cancel(const std::shared_ptr<AsyncOperation>& operation);
Scene GetActiveScene();
// Returns a token for RemoveSceneLoaded.
int AddSceneLoaded(SceneManager::LoadedHandler handler);
// Harmless once the engine has gone (a kept object's OnDestroy at shutdown).
void RemoveSceneLoaded(int token);

}  // namespace engine::Scenes
