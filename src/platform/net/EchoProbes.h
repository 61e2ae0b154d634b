// The two ways the desktop measures a round trip to one numeric address:
// an ICMP echo through an unprivileged datagram socket (where the system's
// ping_group_range allows it), else a TCP connection attempt, where an
// accepted or a refused connection both prove the host answered. Neither
// resolves names, so nothing but the given address is contacted. Both block
// the calling (worker) thread for at most the time-out and give up early
// once `cancel` is set.
#pragma once

#include <sys/socket.h>

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct NumericAddress {
  sockaddr_storage storage{};
  socklen_t length = 0;
  int family = 0;
};

// IPv4 dotted or IPv6 text only; names are refused.
std::optional<NumericAddress> ParseNumericAddress(std::string_view text);

enum class ProbeResult { Answered, NoAnswer, NotPermitted };

struct ProbeOutcome {
  ProbeResult result = ProbeResult::NoAnswer;
  int milliseconds = -1;  // the round trip, when answered
};

ProbeOutcome IcmpEcho(const NumericAddress& address, int timeoutMs, const std::atomic<bool>& cancel);
ProbeOutcome TcpConnectRoundTrip(const NumericAddress& address, int port, int timeoutMs,
                                 const std::atomic<bool>& cancel);

}  // namespace engine
