// The scene-loading part of the game's scenes: the splash, the two loading
// scenes and the loader's demonstration scenes.
#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

// Registers "Splash", "LoadScreen", "LoadScreenPressToContinue", "BigScene"
// and "AddictiveScene".
void RegisterLoadingScenes(engine::SceneManager& scenes);

}  // namespace scenes
