// The main menu scene "_MainMenu": the menu controller on "/MenuController",
// the 3D showcase under "/World" and every screen under "/Canvas" (the main
// panel and top bar, level selection, garage, coin store, watch-video store,
// settings and quit confirmation; see each screen's header for its paths).
#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

inline constexpr const char* kMainMenuScene = "_MainMenu";

// Builds the scene's objects; call while the scene is being built.
void BuildMainMenuScene();
// Registers the builder under kMainMenuScene.
void RegisterMainMenuScene(engine::SceneManager& scenes);

}  // namespace scenes
