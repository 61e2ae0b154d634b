/*
 * Chooses the kind of probe behind each ping and counts the requests per address. Mode, options,
 * echo rules and counts sit in one shared state, and each public call holds its mutex throughout.
 * Only Start reads the mode, so switching it affects later pings and not those already in flight.
 */
#include "platform/net/PingService.h"

#include <map>
#include <mutex>

#include "platform/engine/Log.h"
#include "platform/net/SimulatedPing.h"
#include "platform/net/SystemPing.h"

namespace engine {

namespace {

// An address that cannot be sent to: the echo is lost, like any other.
class UnsendablePing : public PingProbe {
 public:
  bool IsDone() const override { return false; }
  int TimeMs() const override { return -1; }
};

struct ServiceState {
  std::mutex mutex;
  PingMode mode = PingMode::Simulated;
  SystemPingOptions options;
  std::map<std::string, std::optional<int>, std::less<>> echoes;
  std::map<std::string, int, std::less<>> requests;
};

ServiceState& State() {
  static ServiceState state;
  return state;
}

}  // namespace

std::shared_ptr<PingProbe> PingService::Start(const std::string& address) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // Counted before the address is looked at, so lost and unsendable requests count too.
  ++state.requests[address];
  if (state.mode == PingMode::Simulated) {
    const auto rule = state.echoes.find(address);
    // A missing rule and a rule of nullopt both come out as a lost echo.
    return std::make_shared<SimulatedPing>(rule == state.echoes.end() ? std::nullopt : rule->second);
  }
  const auto numeric = ParseNumericAddress(address);
  // Host names end here, since nothing is resolved; the caller still gets a valid probe to poll.
  if (!numeric) {
    Debug::LogWarning("Ping: \"" + address + "\" is not a numeric IP address; nothing was sent");
    return std::make_shared<UnsendablePing>();
  }
  return std::make_shared<SystemPing>(*numeric, state.options);
}

void PingService::UseMode(PingMode mode) {
  std::lock_guard lock(State().mutex);
  State().mode = mode;
}

PingMode PingService::mode() {
  std::lock_guard lock(State().mutex);
  return State().mode;
}

void PingService::SetSystemOptions(const SystemPingOptions& options) {
  std::lock_guard lock(State().mutex);
  State().options = options;
}

void PingService::SetSimulatedEcho(const std::string& address, std::optional<int> milliseconds) {
  std::lock_guard lock(State().mutex);
  // A later rule for the same address replaces the earlier one.
  State().echoes[address] = milliseconds;
}

int PingService::requests(std::string_view address) {
  std::lock_guard lock(State().mutex);
  // Uses find rather than [], so asking about an address adds no entry.
  const auto it = State().requests.find(address);
  return it == State().requests.end() ? 0 : it->second;
}

void PingService::ResetStatics() {
  std::lock_guard lock(State().mutex);
  State().mode = PingMode::Simulated;
  State().options = {};
  State().echoes.clear();
  State().requests.clear();
}

}  // namespace engine
