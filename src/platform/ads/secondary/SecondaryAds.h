// Entry point of the secondary ad network. Its reports come on the main
// thread, from the frame loop (never inside the call that asked):
// initialisation after the network's latency; a load after the latency
// (loaded, or failed to load with NO_FILL); a show on the next frame: show
// start when the unit has an ad loaded and not yet shown, else a show
// failure (NOT_READY). A started show stays on screen until the player acts,
// then completes COMPLETED (watched), SKIPPED (skipped or closed) or UNKNOWN.
// A listener that is an engine component is forgotten when it is destroyed.
#pragma once

#include <string>

#include "platform/ads/secondary/InitializationListener.h"
#include "platform/ads/secondary/LoadListener.h"
#include "platform/ads/secondary/ShowListener.h"

namespace engine::ads::secondary {

class SecondaryAds {
 public:
  static void Initialize(const std::string& gameId, bool testMode, InitializationListener* listener);
  static bool isInitialized();  // the completion has been delivered
  static bool isTestMode();     // as asked by the last Initialize
  static std::string gameId();
  // listener may be null: the ad still loads, nothing is reported.
  static void Load(const std::string& adUnitId, LoadListener* listener = nullptr);
  static void Show(const std::string& adUnitId, ShowListener* listener);
};

}  // namespace engine::ads::secondary
