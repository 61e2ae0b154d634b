/*
 * Pairs the name of each loading-related scene with the function that builds it and hands both to
 * the scene manager. The builders are passed as functions, not called here, so a new scene needs
 * its own line below.
 */
#include "scenes/loading/LoadingScenes.h"

#include "platform/engine/SceneManager.h"
#include "scenes/loading/DemoScenes.h"
#include "scenes/loading/LoadScreenScenes.h"
#include "scenes/loading/SplashScene.h"

namespace scenes {

void RegisterLoadingScenes(engine::SceneManager& scenes) {
  scenes.Register(kSplashScene, BuildSplashScene);
  scenes.Register(kLoadScreenScene, BuildLoadScreen);
  scenes.Register(kPressToContinueScene, BuildLoadScreenPressToContinue);
  scenes.Register(kBigScene, BuildBigScene);
  scenes.Register(kAddictiveScene, BuildAddictiveScene);
}

}  // namespace scenes
