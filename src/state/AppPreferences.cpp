/*
 * Forwards integer reads and writes to a Java object by method name. Each call goes through
 * Store(), which makes sure of the set-up first, so callers need no order of their own. Writes are
 * put first and committed by Save().
 */
#include "state/AppPreferences.h"

#include "platform/native/AppPreferencesPlugin.h"
#include "platform/native/GamePlayer.h"
#include "platform/native/JavaClass.h"
#include "state/NativeSetUp.h"

using engine::native::JavaClass;
using engine::native::JavaObject;

JavaObject AppPreferences::appPreferences;

namespace {
state::NativeSetUp setUp("AppPreferences");
}

void AppPreferences::SetUp() {
  // Cleared first, so that a throw in the steps below leaves null and not an old object.
  appPreferences = JavaObject{};
  const auto activity = JavaClass(engine::native::kPlayerClass).GetStatic<JavaObject>("currentActivity");
  appPreferences = JavaClass(engine::native::kAppPreferencesClass).CallStatic<JavaObject>("getInstance", activity);
}

const JavaObject& AppPreferences::Store() {
  setUp.Ensure(&AppPreferences::SetUp);
  return appPreferences;
}

int AppPreferences::GetInt(std::string_view key, int value) { return Store().Call<int>("getInt", key, value); }

void AppPreferences::SetInt(std::string_view key, int value) { Store().Call("putInt", key, value); }

void AppPreferences::Save() { Store().Call("apply"); }

void AppPreferences::ResetStatics() {
  // The object and the set-up state are reset together, so the next use fetches the store again.
  appPreferences = JavaObject{};
  setUp.Reset();
}
