// Where echo requests go: headless, to the simulation that the scenario
// `ping` command drives (no real network at all); on the desktop, to the
// system's network through a worker thread per request.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/PingProbe.h"

namespace engine {

enum class PingMode { Simulated, System };

struct SystemPingOptions {
  bool allowIcmp = true;  // try the unprivileged ICMP socket first
  int tcpPort = 53;       // the TCP fallback's port (public DNS servers listen there)
  int timeoutMs = 2000;   // the worker gives up after this; the echo then counts as lost
};

class PingService {
 public:
  // Main thread. Starts one echo request to `address`.
  static std::shared_ptr<PingProbe> Start(const std::string& address);

  static void UseMode(PingMode mode);
  static PingMode mode();
  static void SetSystemOptions(const SystemPingOptions& options);
  // Simulated echoes from `address` come back after `milliseconds` of
  // unscaled engine time; nullopt: never (lost). Addresses without a rule
  // are lost, and so is every echo sent while the engine's reachability is
  // NotReachable.
  static void SetSimulatedEcho(const std::string& address, std::optional<int> milliseconds);
  // Echo requests made to `address` in this run.
  static int requests(std::string_view address);
  // Simulated mode, no rules, no requests counted, default options.
  static void ResetStatics();
};

}  // namespace engine
