#pragma once

#include <string>
#include <string_view>

#include "platform/prefs/PrefStore.h"

namespace engine {

// The preference store as game code sees it: class-wide calls on whichever
// store is installed. Main thread only, like the stores themselves. Writes
// return whether the change was saved (see PrefStore).
namespace PlayerPrefs {

int GetInt(std::string_view key, int defaultValue = 0);
bool SetInt(std::string_view key, int value);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
bool SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
bool DeleteKey(std::string_view key);
bool DeleteAll();
bool Save();

// Installs the store every call above goes to; it is not owned and must
// outlive its use. nullptr installs the built-in in-memory store, emptied, as
// on a fresh install (the reset between tests and app runs).
void Use(PrefStore* store);
PrefStore& Store();

}  // namespace PlayerPrefs
}  // namespace engine
