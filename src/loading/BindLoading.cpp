/*
 * Registers the loader and the loading-screen components with the engine's reflection registry.
 * BindLoadingTypes fetches the one registry and passes it through four helpers, each of which
 * binds a group of classes. Every class gets a lambda that lists its reflected members. The
 * registered strings are separate from the C++ identifiers, so renaming a member in C++ leaves its
 * reflected name as it was.
 */
#include "loading/BindLoading.h"

#include "ads/AppOpenAdManager.h"
#include "loading/Blackout.h"
#include "loading/DPLoadScreen.h"
#include "loading/Example.h"
#include "loading/ExampleAddictive.h"
#include "loading/PressAnyKeyToContinue.h"
#include "loading/ProgressBar.h"
#include "loading/SceneSwitch_GP.h"
#include "loading/bars/LoadingProgress.h"
#include "loading/loadingBarManager.h"
#include "platform/engine/Reflection.h"

namespace loading {

namespace {

using engine::Access;
using engine::ClassBinder;
using engine::Overload;

// The callback lists read as how many callbacks they hold.
void BindLoader(engine::Registry& registry) {
  registry.Class<DPLoadScreen>("DPLoadScreen", [](ClassBinder<DPLoadScreen>& b) {
    b.StaticField("instance", &DPLoadScreen::instance, Access::ReadOnly);
    // Reading this property has an effect: Instance() creates the loader when there is none. The
    // "instance" field above shows the current state without creating one.
    b.StaticProperty("Instance", [] { return DPLoadScreen::Instance(); });
    b.StaticOp("ResetStatics", &DPLoadScreen::ResetStatics);
    b.Field("Progress", &DPLoadScreen::Progress);
    b.Field("_activeScene", &DPLoadScreen::_activeScene);
    b.Property("OnStartWaitingEventToActivateScene",
               [](DPLoadScreen& self) { return self.OnStartWaitingEventToActivateScene.Count(); });
    b.Property("OnStartLoadEventAddictive", [](DPLoadScreen& self) { return self.OnStartLoadEventAddictive.Count(); });
    b.Property("OnEndLoadEventAddictive", [](DPLoadScreen& self) { return self.OnEndLoadEventAddictive.Count(); });
    // LoadLevel is overloaded, so its address is ambiguous until Overload picks a signature. Both
    // forms share one reflected name and differ in their arguments: three with the
    // manual-activation flag, two without it.
    b.Op("LoadLevel", Overload<const std::string&, bool, const std::string&>(&DPLoadScreen::LoadLevel));
    b.Op("LoadLevel", Overload<const std::string&, const std::string&>(&DPLoadScreen::LoadLevel));
    // Sets _activeScene, which a manual load checks each frame while it waits at its ready point.
    b.Op("ActivateScene", &DPLoadScreen::ActivateScene);
    b.Op("LoadLevelAddictive", &DPLoadScreen::LoadLevelAddictive);
  });
}

void BindDemos(engine::Registry& registry) {
  registry.Class<SceneSwitch_GP>("SceneSwitch_GP", [](ClassBinder<SceneSwitch_GP>& b) {
    b.Field("time", &SceneSwitch_GP::time);
    b.Op("Switch", &SceneSwitch_GP::Switch);
  });
  registry.Class<Example>("Example", [](ClassBinder<Example>& b) {
    b.Op("Loadlevel", &Example::Loadlevel);
    b.Op("Loadlevel2", &Example::Loadlevel2);
  });
  registry.Class<ExampleAddictive>("ExampleAddictive", [](ClassBinder<ExampleAddictive>& b) {
    b.Field("slider", &ExampleAddictive::slider);
    b.Op("LoadAsync", &ExampleAddictive::LoadAsync);
  });
}

// Shared by both bar classes. The member pointers belong to TimedLoadingBar, so Bar has to be a
// type derived from it.
template <typename Bar>
void BindBarFields(ClassBinder<Bar>& b) {
  b.Field("slider", &TimedLoadingBar::slider);
  b.Field("loadingProgress", &TimedLoadingBar::loadingProgress);
  b.Field("ShowLoadingAmount", &TimedLoadingBar::ShowLoadingAmount);
  b.Field("multiplaxer", &TimedLoadingBar::multiplaxer);
}

void BindBars(engine::Registry& registry) {
  registry.Class<loadingBarManager>("loadingBarManager", [](ClassBinder<loadingBarManager>& b) {
    BindBarFields(b);
    b.Field("OpenAdManager", &loadingBarManager::OpenAdManager);
    b.Op("CheckForAppopen", &loadingBarManager::CheckForAppopen);
  });
  registry.Class<LoadingProgress>("LoadingProgress", [](ClassBinder<LoadingProgress>& b) {
    BindBarFields(b);
    // Published as a size: reflection sees how many entries LoadGamePlay holds, not the entries
    // themselves.
    b.StaticProperty("LoadGamePlay", [] { return static_cast<int>(LoadingProgress::LoadGamePlay.size()); });
    b.StaticOp("ResetStatics", &LoadingProgress::ResetStatics);
  });
}

void BindScreens(engine::Registry& registry) {
  registry.Class<ProgressBar>("ProgressBar",
                              [](ClassBinder<ProgressBar>& b) { b.Field("slider", &ProgressBar::slider); });
  registry.Class<PressAnyKeyToContinue>("PressAnyKeyToContinue", [](ClassBinder<PressAnyKeyToContinue>& b) {
    b.Field("text", &PressAnyKeyToContinue::text);
    b.Field("sceneIsReady", &PressAnyKeyToContinue::sceneIsReady);
  });
  registry.Class<Blackout>("Blackout", [](ClassBinder<Blackout>& b) { b.Field("blackImg", &Blackout::blackImg); });
}

}  // namespace

void BindLoadingTypes() {
  auto& registry = engine::Registry::Instance();
  BindLoader(registry);
  BindDemos(registry);
  BindBars(registry);
  BindScreens(registry);
}

}  // namespace loading
