// The game's side of the plug-in's initializer: it hears of every loaded
// scene, gets the current activity as its handler, and a wait time. First
// use also marks the first launch in the native store.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/SceneManager.h"
#include "platform/native/JavaValue.h"

namespace Holmvik {

class PrefListner {
 public:
  static std::string appId;                            // "1"; read by nothing
  static engine::native::JavaObject unityInitializer;  // null when set-up did not get one
  static engine::native::JavaObject mActivity;

  // Both "-2", the placeholder CurrentLoadedScene gets for them.
  static std::string getLoadedLevel();
  static std::string getUnlockedLevels();

  // Reports the active scene to the initializer (when there is one), then
  // subscribes to every later scene load.
  static void StartListening();
  // Call the initializer without checking it exists: on none they fail.
  static void SetHandler();
  static void UpdateWaitTime(int64_t waitTime);
  static void OnLevelFinishedLoading(const engine::Scene& scene, engine::LoadSceneMode mode);
  static void SaveStatistics();  // does nothing

  static void ResetStatics();

 private:
  static void EnsureSetUp();
  static void SetUp();
  static void ReportScene(const std::string& sceneName);
};

}  // namespace Holmvik
