/*
 * Passes scene names, the activity and a wait time to a Java initializer object. Each entry point
 * that calls Java goes through EnsureSetUp() first, so the activity and the initializer are
 * fetched once, on first use. Both are static and last until ResetStatics().
 */
#include "state/PrefListner.h"

#include "platform/engine/Scenes.h"
#include "platform/native/GamePlayer.h"
#include "platform/native/InitializerPlugin.h"
#include "platform/native/JavaClass.h"
#include "state/AppPreferences.h"
#include "state/NativeSetUp.h"
#include "state/PrefKeys.h"

namespace Holmvik {

using engine::native::JavaClass;
using engine::native::JavaObject;

std::string PrefListner::appId = "1";
JavaObject PrefListner::unityInitializer;
JavaObject PrefListner::mActivity;

namespace {
constexpr const char* kNoLevel = "-2";
state::NativeSetUp setUp("PrefListner");
}  // namespace

void PrefListner::EnsureSetUp() { setUp.Ensure(&PrefListner::SetUp); }

// In this order; a step that throws ends it there.
void PrefListner::SetUp() {
  appId = "1";
  unityInitializer = JavaObject{};
  // The activity comes first because getInstance takes it as its argument.
  mActivity = JavaClass(engine::native::kPlayerClass).GetStatic<JavaObject>("currentActivity");
  unityInitializer = JavaClass(engine::native::kInitializerClass).CallStatic<JavaObject>("getInstance", mActivity);
  // Passes once per install: the flag is saved at once, so later runs find 1 and skip the write.
  if (AppPreferences::GetInt(PrefKeys::kIsSavedStatistis, 0) == 0) {
    AppPreferences::SetInt(PrefKeys::kIsSavedStatistis, 1);
    AppPreferences::Save();
  }
}

std::string PrefListner::getLoadedLevel() { return kNoLevel; }

std::string PrefListner::getUnlockedLevels() { return kNoLevel; }

void PrefListner::ReportScene(const std::string& sceneName) {
  // A null initializer drops the report silently, while SetHandler() and UpdateWaitTime() do not
  // check.
  if (unityInitializer)
    unityInitializer.Call("CurrentLoadedScene", mActivity, sceneName, getLoadedLevel(), getUnlockedLevels());
}

void PrefListner::StartListening() {
  EnsureSetUp();
  ReportScene(engine::Scenes::GetActiveScene().name);
  engine::Scenes::AddSceneLoaded(&PrefListner::OnLevelFinishedLoading);
}

void PrefListner::SetHandler() {
  EnsureSetUp();
  unityInitializer.Call("SetHandler", mActivity);
}

void PrefListner::UpdateWaitTime(int64_t waitTime) {
  EnsureSetUp();
  unityInitializer.Call("updateWaitTime", waitTime);
}

void PrefListner::OnLevelFinishedLoading(const engine::Scene&, engine::LoadSceneMode) {
  EnsureSetUp();
  // Sends the active scene's name, not that of the scene passed in.
  ReportScene(engine::Scenes::GetActiveScene().name);
}

void PrefListner::SaveStatistics() {}

void PrefListner::ResetStatics() {
  appId = "1";
  unityInitializer = JavaObject{};
  mActivity = JavaObject{};
  // Clears a remembered failure too, so the next use tries SetUp() again.
  setUp.Reset();
}

}  // namespace Holmvik
