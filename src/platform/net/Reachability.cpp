/*
 * Parses the text of the kernel's two route tables and grades the machine as not reachable, on a
 * local network or on carrier data. Each parser walks its table row by row, skips rows it cannot
 * read or that lead nowhere useful, and folds the rest through one ranking helper, so the order of
 * the rows does not affect the result. The system-wide query reads IPv4 first and opens the IPv6
 * table only when IPv4 has not already found a carrier route.
 */
#include "platform/net/Reachability.h"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {

constexpr unsigned kRouteUp = 0x1;            // RTF_UP
constexpr unsigned kRouteReject = 0x200;      // RTF_REJECT: an unreachable route
constexpr unsigned kRouteLocal = 0x80000000;  // RTF_LOCAL: one of our own addresses

bool IsLoopbackInterface(std::string_view name) { return name == "lo" || name.starts_with("lo:"); }

// Carrier beats local network: on a phone the data plan is what a route
// through the modem costs, whatever else is up.
NetworkReachability Better(NetworkReachability current, std::string_view iface) {
  if (IsCarrierInterface(iface)) return NetworkReachability::ReachableViaCarrierDataNetwork;
  if (current == NetworkReachability::NotReachable) return NetworkReachability::ReachableViaLocalAreaNetwork;
  return current;
}

// A file that cannot be opened gives an empty string, which both parsers take as a table without
// routes, hence NotReachable.
std::string ReadFile(const char* path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

bool IsCarrierInterface(std::string_view name) {
  static constexpr std::array<std::string_view, 4> kPrefixes{"ww", "rmnet", "ppp", "ccmni"};
  for (auto prefix : kPrefixes)
    if (name.starts_with(prefix)) return true;
  return false;
}

NetworkReachability ReachabilityFromRouteTable(std::string_view ipv4Routes) {
  NetworkReachability result = NetworkReachability::NotReachable;
  std::istringstream lines{std::string(ipv4Routes)};
  std::string line;
  std::getline(lines, line);  // column names
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string iface, destination, gateway;
    unsigned flags = 0;
    // The hex manipulator affects just the flags, since the three fields before it are text:
    // "0003" reads as 3, which has the up bit. A short or malformed row fails here and is skipped.
    if (!(fields >> iface >> destination >> gateway >> std::hex >> flags)) continue;
    if (IsLoopbackInterface(iface) || !(flags & kRouteUp) || (flags & kRouteReject)) continue;
    result = Better(result, iface);
  }
  return result;
}

NetworkReachability ReachabilityFromIpv6RouteTable(std::string_view ipv6Routes) {
  NetworkReachability result = NetworkReachability::NotReachable;
  std::istringstream lines{std::string(ipv6Routes)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string destination, destLength, source, sourceLength, nextHop, metric, refCount, use, flagText, iface;
    if (!(fields >> destination >> destLength >> source >> sourceLength >> nextHop >> metric >> refCount >> use >>
          flagText >> iface))
      continue;
    unsigned flags = 0;
    // Takes bare hex digits without a 0x prefix. "80200001" has both the up and the local bit, so
    // the test below drops that row.
    if (std::from_chars(flagText.data(), flagText.data() + flagText.size(), flags, 16).ec != std::errc{}) continue;
    // Link-local (fe80::/10) and multicast (ff00::/8) routes exist on every
    // interface that is up, cabled or not; they reach nothing beyond it.
    const bool linkScoped = destination.starts_with("fe8") || destination.starts_with("ff");
    if (IsLoopbackInterface(iface) || linkScoped || !(flags & kRouteUp) || (flags & (kRouteReject | kRouteLocal)))
      continue;
    result = Better(result, iface);
  }
  return result;
}

NetworkReachability SystemReachability() {
  const auto v4 = ReachabilityFromRouteTable(ReadFile("/proc/net/route"));
  if (v4 == NetworkReachability::ReachableViaCarrierDataNetwork) return v4;
  const auto v6 = ReachabilityFromIpv6RouteTable(ReadFile("/proc/net/ipv6_route"));
  // IPv4 is at most a local network here, so the IPv6 answer can raise the result but not lower
  // it: local on IPv4 and carrier on IPv6 gives carrier.
  if (v6 != NetworkReachability::NotReachable) return v6;
  return v4;
}

}  // namespace engine
