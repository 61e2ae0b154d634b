#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/native/NativeClass.h"

namespace engine::native {

inline constexpr const char* kInitializerClass = "com.holmvik.UnityInitializer";

// What our initializer was handed during the run.
struct InitializerState {
  JavaObject handler;               // the activity given to SetHandler
  std::optional<int64_t> waitTime;  // the latest updateWaitTime
  std::string loadedScene;          // the latest CurrentLoadedScene
};

// Our desktop build of the plug-in's initializer class: static
// getInstance(Object) gives the initializer, which keeps what it is given
// in `state` and writes one log line per call:
//   CurrentLoadedScene(Object, String, String, String), SetHandler(Object),
//   updateWaitTime(long).
std::shared_ptr<const NativeClass> MakeInitializerClass(std::shared_ptr<InitializerState> state);

}  // namespace engine::native
