#pragma once

#include <memory>

#include "platform/native/NativeClass.h"
#include "platform/native/NativePreferences.h"

namespace engine::native {

inline constexpr const char* kAppPreferencesClass = "com.holmvik.pref.AppPreferences";

// Our desktop build of the plug-in's store class: static getInstance(Object)
// gives the one store object of the run, whose getInt(String, int),
// putInt(String, int) and apply() go to `store`.
std::shared_ptr<const NativeClass> MakeAppPreferencesClass(std::shared_ptr<NativePreferences> store);

}  // namespace engine::native
