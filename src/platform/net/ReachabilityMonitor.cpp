/*
 * Polls a probe from the engine's frame hook and writes its answer into the app's reachability,
 * once on construction and then at the first update that reaches the next due time.
 */
#include "platform/net/ReachabilityMonitor.h"

#include "platform/net/Reachability.h"

namespace engine {

ReachabilityMonitor::ReachabilityMonitor(Engine& engine, Probe probe) : engine_(engine), probe_(std::move(probe)) {
  engine_.AddHook(this);
  Refresh();
}

ReachabilityMonitor::~ReachabilityMonitor() { engine_.RemoveHook(this); }

ReachabilityMonitor::Probe ReachabilityMonitor::SystemProbe() {
  return [] { return SystemReachability(); };
}

void ReachabilityMonitor::AfterUpdate() {
  if (engine_.time().unscaledTime >= nextLook_) Refresh();
}

void ReachabilityMonitor::Refresh() {
  engine_.app().reachability = probe_();
  // Counted from now, not from the old due time, so a long stall leads to one probe and not a
  // burst.
  nextLook_ = engine_.time().unscaledTime + kIntervalSeconds;
}

}  // namespace engine
