// Desktop only: keeps the engine's network reachability in step with the
// operating system's routes, looked up every few seconds of real time.
// Headless runs have none, so reachability stays what the scenario `net`
// command sets.
#pragma once

#include <functional>

#include "platform/engine/Engine.h"

namespace engine {

class ReachabilityMonitor : public FrameHook {
 public:
  using Probe = std::function<NetworkReachability()>;
  static constexpr double kIntervalSeconds = 2.0;

  // Looks once at once, then every kIntervalSeconds of unscaled time.
  explicit ReachabilityMonitor(Engine& engine, Probe probe = SystemProbe());
  ~ReachabilityMonitor() override;
  ReachabilityMonitor(const ReachabilityMonitor&) = delete;
  ReachabilityMonitor& operator=(const ReachabilityMonitor&) = delete;

  void AfterUpdate() override;
  static Probe SystemProbe();

 private:
  void Refresh();

  Engine& engine_;
  Probe probe_;
  double nextLook_ = 0;
};

}  // namespace engine
