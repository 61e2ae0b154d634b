// Network reachability as the operating system reports it. A usable
// non-loopback route (a default route, or any route through an interface
// that is up) means the network is reachable; a route through a mobile
// broadband interface counts as carrier data, anything else as a local
// network. Linux only: read from the kernel's IPv4 and IPv6 route tables.
#pragma once

#include <string_view>

#include "platform/engine/Application.h"

namespace engine {

// /proc/net/route text: header line, then "Iface Destination Gateway Flags ...".
NetworkReachability ReachabilityFromRouteTable(std::string_view ipv4Routes);
// /proc/net/ipv6_route text: "dest plen src plen next metric refcnt use flags iface".
NetworkReachability ReachabilityFromIpv6RouteTable(std::string_view ipv6Routes);
// True for interface names of mobile broadband modems (wwan0, rmnet_data0,
// wwp0s20u4, ppp0 ...), whose traffic goes through a carrier.
bool IsCarrierInterface(std::string_view name);
// What this machine can reach now (reads the route tables).
NetworkReachability SystemReachability();

}  // namespace engine
