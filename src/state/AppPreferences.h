// The native plug-in's own integer store (apart from saved progress), as the
// game reaches it through the native bridge.
#pragma once

#include <string>
#include <string_view>

#include "platform/native/JavaValue.h"

class AppPreferences {
 public:
  // The plug-in's store object; null until set up, or when set-up failed.
  static engine::native::JavaObject appPreferences;

  // "getInt", "putInt" and "apply" on the store. Set-up runs on the first
  // use of the run. A missing class or method throws JavaException out of
  // the call, failing the game operation that needed it.
  static int GetInt(std::string_view key, int value);
  static void SetInt(std::string_view key, int value);
  static void Save();  // commits the puts

  static void ResetStatics();

 private:
  static void SetUp();
  static const engine::native::JavaObject& Store();
};
