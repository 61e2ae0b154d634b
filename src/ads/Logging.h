// The diagnostic log of the ads subsystem (and of the level events): lines
// that help while tuning the ad waterfall and stay silent in release builds,
// where the ads manager's debug-log switch is on.
#pragma once

#include <string_view>

class Logging {
 public:
  // Writes the line to the engine's diagnostic channel at information level,
  // unless AdmobAdsManager::Logs is set. Safe from any thread.
  static void Log(std::string_view message);
};
