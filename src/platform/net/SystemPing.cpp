/*
 * Runs one probe on a worker thread and publishes a round trip only when an answer came; after a
 * failure or a cancel, IsDone stays false.
 */
#include "platform/net/SystemPing.h"

namespace engine {

SystemPing::SystemPing(const NumericAddress& address, const SystemPingOptions& options) {
  // Address and options are captured by value, as the caller's objects may be gone before the
  // worker reads them.
  worker_ = std::thread([this, address, options] { Run(address, options); });
}

SystemPing::~SystemPing() {
  cancel_.store(true, std::memory_order_relaxed);
  if (worker_.joinable()) worker_.join();
}

void SystemPing::Run(NumericAddress address, SystemPingOptions options) {
  // Starting as NotPermitted sends a probe with ICMP switched off straight to the TCP attempt.
  ProbeOutcome outcome{ProbeResult::NotPermitted, -1};
  if (options.allowIcmp) outcome = IcmpEcho(address, options.timeoutMs, cancel_);
  if (outcome.result == ProbeResult::NotPermitted)
    outcome = TcpConnectRoundTrip(address, options.tcpPort, options.timeoutMs, cancel_);
  if (outcome.result != ProbeResult::Answered) return;
  milliseconds_.store(outcome.milliseconds, std::memory_order_relaxed);
  // Stored last, with release: a reader that sees true through the acquire in IsDone also sees the
  // milliseconds.
  done_.store(true, std::memory_order_release);
}

}  // namespace engine
