// The gameplay scene "_GamePlay": the generated city with everything the
// level is played in (see GamePlaySceneRefs for what it holds), the level
// logic wired to it (LevelWiring) and its screens (GamePlayHud). The physics
// world belongs to the app run, not to the scene.
#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

inline constexpr const char* kGamePlayScene = "_GamePlay";

// Builds the scene's objects; call while the scene is being built.
void BuildGamePlayScene();
// Registers the builder under kGamePlayScene, and the scene's types for reflection.
void RegisterGamePlayScene(engine::SceneManager& scenes);

}  // namespace scenes
