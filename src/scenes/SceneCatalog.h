// The game's scenes by name, and the persistent objects that the start-up
// scene creates and keeps for the whole run.
#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

// The start-up scene the app loads first.
inline constexpr const char* kStartupScene = "Splash";

// Registers a builder for every scene of the game.
void RegisterGameScenes(engine::SceneManager& scenes);
// Creates the persistent start-up objects (kept across scene loads) that
// exist so far; each is added here together with its capability.
void CreatePersistentObjects();
// Binds every game class for reflection (idempotent).
void BindGameTypes();

}  // namespace scenes
