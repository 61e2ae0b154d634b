// A page in a browser can send no echo request (no ICMP, no raw TCP), so a
// real ping there is answered at once as lost, as an unreachable host's is.
#include "platform/net/SystemPing.h"

#include "platform/engine/Log.h"

namespace engine {

SystemPing::SystemPing(const NumericAddress&, const SystemPingOptions&) {
  static bool told = false;
  if (!told) Debug::LogWarning("Ping: a browser sends no echo requests; every ping counts as lost");
  told = true;
  done_.store(true, std::memory_order_release);
}

SystemPing::~SystemPing() = default;

void SystemPing::Run(NumericAddress, SystemPingOptions) {}

}  // namespace engine
