// A game app for tests: saved progress in the given scratch directory and
// nothing written to stderr (the log still reaches the capture).
#pragma once

#include <filesystem>

#include "app/GameApp.h"

namespace app {

inline AppOptions QuietAppOptions(const std::filesystem::path& dataDir) {
  AppOptions options;
  options.dataDir = dataDir;
  options.logToStderr = false;
  return options;
}

}  // namespace app
