// The native bridge from the start-up scene in whole app runs: the first
// launch's mark, what a later launch does, a plug-in without a class, and
// the mark against a kill right after boot.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/GameApp.h"
#include "app/QuietAppOptions.h"
#include "app/TempDirectory.h"
#include "platform/ads/AdSimulation.h"
#include "platform/engine/Engine.h"
#include "platform/native/DesktopPlugin.h"
#include "platform/native/InitializerPlugin.h"
#include "platform/native/KilledChild.h"
#include "platform/native/NativePreferences.h"
#include "platform/native/NativeRegistry.h"
#include "state/AppPreferences.h"
#include "state/UseOfPrefListner.h"

namespace {

using engine::native::NativeRegistry;

int Calls(std::string_view method) { return NativeRegistry::Instance().Calls(method); }

// Boots the real splash with no app-open ad to wait for.
void BootSplash(app::GameApp& game) {
  engine::ads::AdSimulation::Instance().SetFill(engine::ads::AdNetwork::Primary, "app-open", false);
  game.Boot("Splash");
}

std::string ActiveScene(app::GameApp& game) { return game.engine().scenes().GetActiveScene().name; }

void RunToMenu(app::GameApp& game) {
  for (int frame = 0; frame < 20 * 60 && ActiveScene(game) != "_MainMenu"; ++frame) game.engine().Frame();
}

TEST(SplashNativeBridgeTest, TheFirstLaunchMarksTheStoreOnceAndALaterLaunchWritesNothing) {
  app::TempDirectory dir("crust-native-launches");
  {
    app::GameApp first(app::QuietAppOptions(dir.path()));
    BootSplash(first);
    EXPECT_EQ(Calls("putInt"), 1);
    EXPECT_EQ(NativeRegistry::Instance().LastArguments("putInt"), "isSavedStatistis|1");
    EXPECT_EQ(Calls("apply"), 1);
    EXPECT_EQ(engine::native::CommittedNativeInt("isSavedStatistis"), 1);
    RunToMenu(first);
    EXPECT_EQ(ActiveScene(first), "_MainMenu");
    EXPECT_EQ(Calls("apply"), 1) << "one commit for the whole run";
  }
  app::GameApp later(app::QuietAppOptions(dir.path()));
  BootSplash(later);
  RunToMenu(later);
  EXPECT_EQ(ActiveScene(later), "_MainMenu");
  EXPECT_EQ(Calls("getInt"), 1);
  EXPECT_EQ(Calls("putInt"), 0);
  EXPECT_EQ(Calls("apply"), 0);
  EXPECT_EQ(engine::native::CommittedNativeInt("isSavedStatistis"), 1);
}

// The kept object comes with the first splash only: a second visit adds no
// second listener, so each load is still reported once.
TEST(SplashNativeBridgeTest, ASecondSplashAddsNoSecondListener) {
  app::TempDirectory dir("crust-native-second-splash");
  app::GameApp game(app::QuietAppOptions(dir.path()));
  BootSplash(game);
  RunToMenu(game);
  const int reported = Calls("CurrentLoadedScene");
  game.engine().scenes().LoadScene("Splash");
  game.engine().Frame();
  EXPECT_EQ(Calls("CurrentLoadedScene"), reported + 1);
  int listeners = 0;
  for (auto* component : engine::Engine::Current().LiveComponents())
    listeners += dynamic_cast<Holmvik::UseOfPrefListner*>(component) != nullptr;
  EXPECT_EQ(listeners, 1);
}

TEST(SplashNativeBridgeTest, APlugInWithoutTheInitializerIsLoggedAndTheGameGoesOn) {
  app::TempDirectory dir("crust-native-missing");
  app::GameApp game(app::QuietAppOptions(dir.path()));
  NativeRegistry::Instance().Unregister(engine::native::kInitializerClass);
  BootSplash(game);
  RunToMenu(game);
  EXPECT_EQ(ActiveScene(game), "_MainMenu");
  const std::string missing = "com.holmvik.UnityInitializer.getInstance";
  EXPECT_EQ(
      game.capture().CountContaining("Exception in UseOfPrefListner.Awake on 'UseOfPrefListner': no native class " +
                                     std::string(engine::native::kInitializerClass)),
      1);
  EXPECT_EQ(game.capture().CountContaining(missing), 1) << "one error: the start fails before the wait timer is set";
  EXPECT_EQ(Calls("CurrentLoadedScene"), 0);
  EXPECT_EQ(Calls("updateWaitTime"), 0);
  EXPECT_EQ(Calls("SetHandler"), 0);
  EXPECT_NE(engine::FindObjectOfType<Holmvik::UseOfPrefListner>(), nullptr) << "its object is kept all the same";
}

// Its own suite, so its process forks before any other test has started threads
// (the thread sanitizer cannot follow a fork of a threaded process).
TEST(SplashNativeBridgeKillTest, TheFirstLaunchMarkOutlivesAKillRightAfterBootAndALaterPutDoesNot) {
  app::TempDirectory dir("crust-native-kill");
  const auto outcome = native_test::RunAndKill([&] {
    app::GameApp game(app::QuietAppOptions(dir.path()));
    BootSplash(game);
    AppPreferences::SetInt("notApplied", 3);
    if (engine::native::CommittedNativeInt("isSavedStatistis") != 1) throw std::runtime_error("no mark in the run");
  });
  ASSERT_TRUE(outcome.killedWhenReady) << outcome.detail;
  const auto reopened = engine::native::NativePreferences::Open(dir.path() / engine::native::kNativeStoreFile);
  EXPECT_EQ(reopened->Committed("isSavedStatistis"), 1);
  EXPECT_EQ(reopened->Committed("notApplied"), std::nullopt);
}

}  // namespace
