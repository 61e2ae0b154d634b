#pragma once

#include <memory>

#include "platform/native/NativeClass.h"

namespace engine::native {

// The engine's own Java class on the phone, which holds the app's current
// activity in its static field "currentActivity".
inline constexpr const char* kPlayerClass = "org.crustcourier.engine.GamePlayer";
inline constexpr const char* kActivityClass = "org.crustcourier.engine.GameActivity";

// The player class, its field answering with one activity object for the run.
std::shared_ptr<const NativeClass> MakePlayerClass();

}  // namespace engine::native
