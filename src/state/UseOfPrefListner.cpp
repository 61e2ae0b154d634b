/*
 * Starts scene reporting at once and leaves the wait time and handler to a timer, so the bridge is
 * already set up when they go out.
 */
#include "state/UseOfPrefListner.h"

#include "platform/engine/GameObject.h"
#include "state/PrefListner.h"

namespace Holmvik {

void UseOfPrefListner::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  PrefListner::StartListening();
  Invoke(
      "SetWaitTimer", [this] { SetWaitTimer(); }, kWaitTimerDelay);
}

void UseOfPrefListner::SetWaitTimer() {
  PrefListner::UpdateWaitTime(kWaitTime);
  SetHandler();
}

void UseOfPrefListner::SetHandler() { PrefListner::SetHandler(); }

}  // namespace Holmvik
