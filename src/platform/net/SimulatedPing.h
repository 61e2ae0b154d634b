// A simulated echo: it comes back a fixed number of milliseconds of the
// engine's unscaled clock after it was sent, or never; never, too, when it
// was sent while the engine's network was not reachable.
#pragma once

#include <optional>

#include "platform/net/PingProbe.h"

namespace engine {

class SimulatedPing : public PingProbe {
 public:
  // Sent now (the current engine's unscaled time).
  explicit SimulatedPing(std::optional<int> echoMs);
  bool IsDone() const override;
  int TimeMs() const override { return echoMs_.value_or(-1); }

 private:
  std::optional<int> echoMs_;
  double dueTime_ = 0;
};

}  // namespace engine
