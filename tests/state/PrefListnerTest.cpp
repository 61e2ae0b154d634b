#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "PrefListnerFixture.h"
#include "platform/engine/Scenes.h"
#include "platform/native/AppPreferencesPlugin.h"
#include "platform/native/DesktopPlugin.h"
#include "platform/native/InitializerPlugin.h"
#include "platform/native/JavaException.h"
#include "platform/native/NativePreferences.h"
#include "platform/prefs/ScopedTempDir.h"
#include "state/PrefKeys.h"

namespace {

using engine::native::JavaException;
using engine::native::NativeRegistry;
using Holmvik::PrefListner;
using native_test::PrefListnerTest;

std::string FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const JavaException& e) {
    return e.what();
  }
  return "no exception";
}

TEST_F(PrefListnerTest, FirstUseMarksTheFirstLaunchWithOneCommit) {
  PrefListner::StartListening();
  EXPECT_EQ(Calls("getInstance"), 2) << "the initializer and the store";
  EXPECT_EQ(Args("getInstance"), "object") << "the current activity";
  EXPECT_EQ(Calls("getInt"), 1);
  EXPECT_EQ(Args("getInt"), "isSavedStatistis|0");
  EXPECT_EQ(Calls("putInt"), 1);
  EXPECT_EQ(Args("putInt"), "isSavedStatistis|1");
  EXPECT_EQ(Calls("apply"), 1);
  EXPECT_EQ(engine::native::CommittedNativeInt(PrefKeys::kIsSavedStatistis), 1);
  EXPECT_EQ(PrefListner::appId, "1");
  EXPECT_TRUE(PrefListner::unityInitializer);
  EXPECT_TRUE(PrefListner::mActivity);

  PrefListner::SetHandler();
  PrefListner::UpdateWaitTime(2400);
  EXPECT_EQ(Calls("getInstance"), 2) << "set-up runs once per run";
  EXPECT_EQ(Calls("apply"), 1);
}

TEST_F(PrefListnerTest, OnlyAStoreWithoutTheMarkGetsOne) {
  const struct {
    std::optional<int> stored;  // "isSavedStatistis" from an earlier run
    bool written;
  } cases[] = {{std::nullopt, true}, {0, true}, {1, false}, {7, false}, {-1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.value_or(-99));
    prefs_test::ScopedTempDir dir;
    if (c.stored) {
      auto earlier = engine::native::NativePreferences::Open(dir / engine::native::kNativeStoreFile);
      earlier->PutInt("isSavedStatistis", *c.stored);
      ASSERT_TRUE(earlier->Apply());
    }
    NewRun(dir.Path());
    PrefListner::StartListening();
    EXPECT_EQ(Calls("getInt"), 1);
    EXPECT_EQ(Calls("putInt"), c.written ? 1 : 0);
    EXPECT_EQ(Calls("apply"), c.written ? 1 : 0);
    EXPECT_EQ(engine::native::CommittedNativeInt("isSavedStatistis"), c.written ? 1 : *c.stored);
  }
}

TEST_F(PrefListnerTest, ALaterLaunchOnTheSameDataWritesNothing) {
  prefs_test::ScopedTempDir dir;
  NewRun(dir.Path());
  PrefListner::StartListening();
  ASSERT_EQ(Calls("apply"), 1);
  NewRun(dir.Path());
  PrefListner::StartListening();
  EXPECT_EQ(Calls("getInt"), 1);
  EXPECT_EQ(Calls("putInt"), 0);
  EXPECT_EQ(Calls("apply"), 0);
  EXPECT_EQ(engine::native::CommittedNativeInt("isSavedStatistis"), 1);
}

TEST_F(PrefListnerTest, ReportsTheActiveSceneAndEveryLaterLoad) {
  Load("First");
  PrefListner::StartListening();
  EXPECT_EQ(Calls("CurrentLoadedScene"), 1);
  EXPECT_EQ(Args("CurrentLoadedScene"), "object|First|-2|-2");
  Load("Second");
  EXPECT_EQ(Calls("CurrentLoadedScene"), 2);
  EXPECT_EQ(Args("CurrentLoadedScene"), "object|Second|-2|-2");
  Load("First");
  EXPECT_EQ(Calls("CurrentLoadedScene"), 3);
  EXPECT_EQ(Args("CurrentLoadedScene"), "object|First|-2|-2");
  EXPECT_EQ(log->CountExactly("UnityInitializer: CurrentLoadedScene First"), 2);
}

TEST_F(PrefListnerTest, AStoreThatFailedToSetUpFailsEveryLaterUse) {
  NativeRegistry::Instance().Unregister(engine::native::kAppPreferencesClass);
  const std::string reason =
      "no native class com.holmvik.pref.AppPreferences (asked for com.holmvik.pref.AppPreferences.getInstance)";
  EXPECT_EQ(FailureOf([] { AppPreferences::GetInt("isSavedStatistis", 0); }), reason);
  NativeRegistry::Instance().Register(
      engine::native::MakeAppPreferencesClass(std::make_shared<engine::native::NativePreferences>()));
  EXPECT_EQ(FailureOf([] { AppPreferences::Save(); }), "AppPreferences could not be set up: " + reason);
  AppPreferences::ResetStatics();  // a new run
  EXPECT_EQ(FailureOf([] { AppPreferences::SetInt("k", 1); }), "no exception");
}

TEST_F(PrefListnerTest, LevelPlaceholdersAreMinusTwo) {
  EXPECT_EQ(PrefListner::getLoadedLevel(), "-2");
  EXPECT_EQ(PrefListner::getUnlockedLevels(), "-2");
  EXPECT_EQ(Calls("getInstance"), 0) << "they need no native call";
}

TEST_F(PrefListnerTest, TheWaitTimeTravelsAsALongAndTheHandlerIsTheActivity) {
  PrefListner::UpdateWaitTime(INT64_MAX);
  EXPECT_EQ(Args("updateWaitTime"), "9223372036854775807");
  PrefListner::SetHandler();
  EXPECT_EQ(Args("SetHandler"), "object");
  EXPECT_EQ(log->CountExactly("UnityInitializer: updateWaitTime 9223372036854775807"), 1);
  EXPECT_EQ(log->CountExactly("UnityInitializer: SetHandler"), 1);
}

// Set-up runs in order and stops at the step that fails: with no store the
// initializer is already there; with no initializer the store is never asked.
// Either way the run's later uses fail too, naming the first failure.
TEST_F(PrefListnerTest, AMissingClassFailsTheOperationThatNeededIt) {
  const struct {
    const char* missing;
    std::string failure;
    bool initializerSet;
    int storeReads;
  } cases[] = {
      {engine::native::kInitializerClass,
       "no native class com.holmvik.UnityInitializer (asked for com.holmvik.UnityInitializer.getInstance)", false, 0},
      {engine::native::kAppPreferencesClass,
       "no native class com.holmvik.pref.AppPreferences (asked for com.holmvik.pref.AppPreferences.getInstance)", true,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    NewRun();
    NativeRegistry::Instance().Unregister(c.missing);
    Load("First");
    EXPECT_EQ(FailureOf([] { PrefListner::StartListening(); }), c.failure);
    EXPECT_EQ(static_cast<bool>(PrefListner::unityInitializer), c.initializerSet);
    EXPECT_EQ(Calls("getInt"), c.storeReads);
    EXPECT_EQ(Calls("CurrentLoadedScene"), 0);
    Load("Second");
    EXPECT_EQ(Calls("CurrentLoadedScene"), 0) << "no subscription was made";
    EXPECT_EQ(FailureOf([] { PrefListner::UpdateWaitTime(2400); }), "PrefListner could not be set up: " + c.failure)
        << "a failed set-up is not tried again, and says why";
    EXPECT_EQ(Calls("updateWaitTime"), 0);
  }
}

// "Neither checks that the initializer exists": with a plug-in whose
// getInstance gives null, scenes go unreported and the calls fail.
TEST_F(PrefListnerTest, WithANullInitializerScenesGoUnreportedAndItsCallsFail) {
  auto nullInitializer = std::make_shared<engine::native::NativeClass>(engine::native::kInitializerClass);
  nullInitializer->AddStatic("getInstance", {{engine::native::JavaType::Object},
                                             engine::native::JavaType::Object,
                                             [](engine::native::NativeObject*, const engine::native::JavaArgs&) {
                                               return engine::native::JavaValue(engine::native::JavaObject{});
                                             }});
  NativeRegistry::Instance().Register(nullInitializer);
  Load("First");
  PrefListner::StartListening();
  EXPECT_EQ(Calls("apply"), 1) << "the first-launch mark is made all the same";
  Load("Second");
  EXPECT_EQ(FailureOf([] { PrefListner::SetHandler(); }), "native method SetHandler called on a null object");
  EXPECT_EQ(FailureOf([] { PrefListner::UpdateWaitTime(2400); }),
            "native method updateWaitTime called on a null object");
  EXPECT_EQ(Calls("CurrentLoadedScene"), 0);
}

TEST_F(PrefListnerTest, AFailingSceneReportIsLoggedAndTheSceneStillLoads) {
  // An initializer without CurrentLoadedScene: every report fails.
  auto partial = std::make_shared<engine::native::NativeClass>(engine::native::kInitializerClass);
  partial->AddStatic("getInstance", {{engine::native::JavaType::Object},
                                     engine::native::JavaType::Object,
                                     [](engine::native::NativeObject*, const engine::native::JavaArgs&) {
                                       return engine::native::JavaValue(
                                           engine::native::JavaObject(std::make_shared<engine::native::NativeObject>(
                                               std::make_shared<const engine::native::NativeClass>("x.Empty"))));
                                     }});
  NativeRegistry::Instance().Register(partial);
  Load("First");
  int laterHandlerRuns = 0;
  engine::Scenes::AddSceneLoaded(&PrefListner::OnLevelFinishedLoading);
  engine::Scenes::AddSceneLoaded([&](const engine::Scene&, engine::LoadSceneMode) { ++laterHandlerRuns; });
  Load("Second");
  EXPECT_EQ(engine.scenes().GetActiveScene().name, "Second");
  EXPECT_EQ(laterHandlerRuns, 1) << "the next listener still hears of the scene";
  EXPECT_EQ(log->CountContaining("no native method x.Empty.CurrentLoadedScene(Object, String, String, String)"), 1);
}

}  // namespace
