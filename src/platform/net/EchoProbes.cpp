/*
 * Times one round trip to a numeric address, by ICMP echo or by TCP connection. Each probe opens
 * its own socket, notes the start time, sends or connects, and then waits in short slices so that
 * a cancel is noticed quickly. All waits of a probe are measured from that one start time, so
 * stray packets and interrupted polls do not extend the time-out. Permission trouble with ICMP has
 * its own result, which lets a caller choose the other probe.
 */
#include "platform/net/EchoProbes.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSliceMs = 20;  // how often a waiting probe looks at `cancel`
constexpr uint8_t kEchoRequestV4 = 8, kEchoReplyV4 = 0;
constexpr uint8_t kEchoRequestV6 = 128, kEchoReplyV6 = 129;

// Closes the descriptor on every way out.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

 private:
  int fd_;
};

int ElapsedMs(Clock::time_point since) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// Waits for `events` on fd until the deadline; false on time-out or cancel.
bool WaitFor(int fd, short events, Clock::time_point start, int timeoutMs, const std::atomic<bool>& cancel) {
  while (!cancel.load(std::memory_order_relaxed)) {
    // Recomputed on each pass from the original start. With a time-out of 50 ms and nothing
    // arriving, the polls last about 20, 20 and 10 ms.
    const int left = timeoutMs - ElapsedMs(start);
    if (left <= 0) return false;
    pollfd entry{fd, events, 0};
    const int ready = poll(&entry, 1, std::min(left, kSliceMs));
    // poll also reports socket errors this way, so true means "look at the socket", not success;
    // the callers find out through recv or SO_ERROR.
    if (ready > 0) return true;
    // A signal only interrupts the wait, so the loop goes on with the time left.
    if (ready < 0 && errno != EINTR) return false;
  }
  return false;
}

// The Internet checksum: 16-bit big-endian words are added, carries are folded back into the low
// half, and the result is inverted. For the IPv4 request with sequence 1 the words add up to
// 0x1C3BD, which folds to 0xC3BE and inverts to 0x3C41.
uint16_t Checksum(const uint8_t* data, size_t length) {
  uint32_t sum = 0;
  for (size_t i = 0; i + 1 < length; i += 2) sum += static_cast<uint32_t>(data[i] << 8 | data[i + 1]);
  // An odd last byte counts as the high half of a word padded with zero.
  if (length % 2) sum += static_cast<uint32_t>(data[length - 1] << 8);
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint16_t>(~sum);
}

void WriteEchoRequest(uint8_t (&packet)[16], bool v6, uint16_t sequence) {
  // The checksum field must be zero while the sum is taken, and the code and identifier stay zero
  // too.
  std::memset(packet, 0, sizeof packet);
  packet[0] = v6 ? kEchoRequestV6 : kEchoRequestV4;
  // High byte first, as the network expects; IsOurReply joins the two bytes in the same order.
  packet[6] = static_cast<uint8_t>(sequence >> 8);
  packet[7] = static_cast<uint8_t>(sequence);
  std::memcpy(packet + 8, "crustpng", 8);
  // The kernel fills in the identifier (and, for ICMPv6, the checksum).
  const uint16_t sum = Checksum(packet, sizeof packet);
  packet[2] = static_cast<uint8_t>(sum >> 8);
  packet[3] = static_cast<uint8_t>(sum);
}

bool IsOurReply(const uint8_t* reply, ssize_t length, bool v6, uint16_t sequence) {
  // Also rejects the -1 of an interrupted recv, before any byte of the unfilled buffer is read.
  if (length < 8) return false;
  // The identifier is not compared, because the kernel chose it and uses it to deliver replies to
  // the right socket.
  const uint16_t replySequence = static_cast<uint16_t>(reply[6] << 8 | reply[7]);
  return reply[0] == (v6 ? kEchoReplyV6 : kEchoReplyV4) && replySequence == sequence;
}

}  // namespace

std::optional<NumericAddress> ParseNumericAddress(std::string_view text) {
  // inet_pton needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  NumericAddress address;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&address.storage);
  if (inet_pton(AF_INET, copy.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    address.length = sizeof(sockaddr_in);
    address.family = AF_INET;
    // The port is still zero here; TcpConnectRoundTrip fills it in on its own copy.
    return address;
  }
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&address.storage);
  if (inet_pton(AF_INET6, copy.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    address.length = sizeof(sockaddr_in6);
    address.family = AF_INET6;
    return address;
  }
  return std::nullopt;
}

ProbeOutcome IcmpEcho(const NumericAddress& address, int timeoutMs, const std::atomic<bool>& cancel) {
  const bool v6 = address.family == AF_INET6;
  Socket socket(::socket(address.family, SOCK_DGRAM | SOCK_CLOEXEC, v6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP}));
  if (!socket.valid()) return {ProbeResult::NotPermitted, -1};
  // Atomic because probes may run on several worker threads at once; after 65535 it wraps to 0.
  static std::atomic<uint16_t> nextSequence{1};
  const uint16_t sequence = nextSequence.fetch_add(1);
  uint8_t packet[16];
  WriteEchoRequest(packet, v6, sequence);
  const auto start = Clock::now();
  if (sendto(socket.fd(), packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&address.storage),
             address.length) < 0)
    return {errno == EACCES || errno == EPERM ? ProbeResult::NotPermitted : ProbeResult::NoAnswer, -1};
  // A datagram that is not our reply just leads to another wait within the same time-out.
  while (WaitFor(socket.fd(), POLLIN, start, timeoutMs, cancel)) {
    uint8_t reply[512];
    const ssize_t length = recv(socket.fd(), reply, sizeof reply, 0);
    if (length < 0 && errno != EINTR && errno != EAGAIN) return {ProbeResult::NoAnswer, -1};
    if (IsOurReply(reply, length, v6, sequence)) return {ProbeResult::Answered, ElapsedMs(start)};
  }
  return {ProbeResult::NoAnswer, -1};
}

ProbeOutcome TcpConnectRoundTrip(const NumericAddress& address, int port, int timeoutMs,
                                 const std::atomic<bool>& cancel) {
  NumericAddress target = address;
  // `port` must fit in 16 bits, since the cast drops anything above them.
  const auto netPort = htons(static_cast<uint16_t>(port));
  if (target.family == AF_INET6)
    reinterpret_cast<sockaddr_in6*>(&target.storage)->sin6_port = netPort;
  else
    reinterpret_cast<sockaddr_in*>(&target.storage)->sin_port = netPort;
  // Non-blocking, so connect returns at once and the wait can watch both the deadline and
  // `cancel`.
  Socket socket(::socket(target.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!socket.valid()) return {ProbeResult::NoAnswer, -1};
  const auto start = Clock::now();
  int error = 0;
  if (connect(socket.fd(), reinterpret_cast<const sockaddr*>(&target.storage), target.length) != 0) {
    if (errno != EINPROGRESS) {
      error = errno;
    } else {
      // The socket turns writable when the attempt ends, whether it succeeded or failed; SO_ERROR
      // then tells which.
      if (!WaitFor(socket.fd(), POLLOUT, start, timeoutMs, cancel)) return {ProbeResult::NoAnswer, -1};
      socklen_t size = sizeof error;
      getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size);
    }
  }
  // A refusal is the host's own answer: it is up and reachable.
  if (error == 0 || error == ECONNREFUSED) return {ProbeResult::Answered, ElapsedMs(start)};
  return {ProbeResult::NoAnswer, -1};
}

}  // namespace engine
