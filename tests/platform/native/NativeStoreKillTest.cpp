// The plug-in store's promise, held against a real kill: a put is durable
// once apply has returned, and not before.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "KilledChild.h"
#include "platform/native/AppPreferencesPlugin.h"
#include "platform/native/DesktopPlugin.h"
#include "platform/native/JavaClass.h"
#include "platform/native/NativePreferences.h"
#include "platform/prefs/ScopedTempDir.h"

namespace {

using namespace engine::native;

// Only Put reads the key and value. Their defaults let an apply be written as {Step::Apply}.
struct Step {
  enum Kind { Put, Apply } kind;
  const char* key = "";
  int value = 0;
};

// The child goes through the bridge as the game does.
void RunSteps(const std::filesystem::path& dataDir, const std::vector<Step>& steps) {
  // Has to come before the lookup, which needs the class registered. It runs in the forked child,
  // so the parent's registry is left as it was.
  InstallDesktopPlugin(dataDir);
  const JavaObject store = JavaClass(kAppPreferencesClass).CallStatic<JavaObject>("getInstance", JavaObject{});
  for (const Step& step : steps) {
    if (step.kind == Step::Put) store.Call("putInt", step.key, step.value);
    if (step.kind == Step::Apply) store.Call("apply");
  }
}

TEST(NativeStoreKillTest, PutsSurviveAKillOnlyOnceApplied) {
  const struct {
    const char* what;
    std::vector<Step> steps;
    // Nullopt means the key must be absent. In the third case 5 was applied and 6 was only put, so
    // the kill leaves 5.
    std::optional<int> kept, lost;  // the two keys' values after the kill
  } cases[] = {
      {"puts never applied", {{Step::Put, "kept", 5}, {Step::Put, "lost", 7}}, std::nullopt, std::nullopt},
      {"puts, then apply", {{Step::Put, "kept", 5}, {Step::Put, "lost", 7}, {Step::Apply}}, 5, 7},
      {"apply, then more puts",
       {{Step::Put, "kept", 5}, {Step::Apply}, {Step::Put, "kept", 6}, {Step::Put, "lost", 7}},
       5,
       std::nullopt},
      {"two applies", {{Step::Put, "kept", 5}, {Step::Apply}, {Step::Put, "kept", 6}, {Step::Apply}}, 6, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prefs_test::ScopedTempDir dir;
    const auto outcome = native_test::RunAndKill([&] { RunSteps(dir.Path(), c.steps); });
    // Must hold before the values mean anything: a child that failed early would also leave an
    // empty store, and "puts never applied" would pass for the wrong reason.
    ASSERT_TRUE(outcome.killedWhenReady) << outcome.detail;
    // RunAndKill has already waited for the child, so nothing else is writing the file now.
    const auto reopened = NativePreferences::Open(dir / kNativeStoreFile);
    EXPECT_EQ(reopened->Committed("kept"), c.kept);
    EXPECT_EQ(reopened->Committed("lost"), c.lost);
  }
}

}  // namespace
