#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace Holmvik {

// Starts the native bridge from the scene that holds it and stays for the
// run: reports scenes, then hands the initializer its wait time and handler.
class UseOfPrefListner : public engine::Component {
 public:
  static constexpr double kWaitTimerDelay = 0;  // seconds: on a following frame
  static constexpr int64_t kWaitTime = 2400;

  // Kept across scene loads; StartListening; SetWaitTimer after kWaitTimerDelay.
  void Awake() override;
  void SetWaitTimer();  // the wait time, then the handler
  void SetHandler();
};

}  // namespace Holmvik
