// A real echo request on a worker thread: ICMP where the system permits an
// unprivileged echo socket, else a TCP connection attempt. The main thread
// polls the result; dropping the probe cancels the worker and waits for it
// (at most one poll slice).
#pragma once

#include <atomic>
#include <thread>

#include "platform/net/EchoProbes.h"
#include "platform/net/PingProbe.h"
#include "platform/net/PingService.h"

namespace engine {

class SystemPing : public PingProbe {
 public:
  SystemPing(const NumericAddress& address, const SystemPingOptions& options);
  ~SystemPing() override;
  SystemPing(const SystemPing&) = delete;
  SystemPing& operator=(const SystemPing&) = delete;

  bool IsDone() const override { return done_.load(std::memory_order_acquire); }
  int TimeMs() const override { return IsDone() ? milliseconds_.load(std::memory_order_relaxed) : -1; }

 private:
  void Run(NumericAddress address, SystemPingOptions options);

  std::atomic<bool> done_{false};
  std::atomic<int> milliseconds_{-1};
  std::atomic<bool> cancel_{false};
  std::thread worker_;
};

}  // namespace engine
