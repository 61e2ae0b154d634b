/*
 * Feeds hand-written IPv4 and IPv6 route tables, laid out like Linux's /proc/net/route and
 * /proc/net/ipv6_route, to the functions that reduce them to one reachability kind. Those checks
 * are text in, verdict out, so the machine's own network plays no part. Which interface names mean
 * a modem is checked separately, since that decides between the carrier and local network kinds.
 * The last test gives a monitor a probe of its own and lets engine frames drive it until the
 * probe's answer shows up in Application.
 */
#include <gtest/gtest.h>

#include "platform/net/Reachability.h"
#include "platform/net/ReachabilityMonitor.h"

namespace {

using engine::NetworkReachability;

// The IPv4 table opens with this line of column names, so the parser has to skip it. The IPv6
// table has no such line.
constexpr const char* kHeader = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(ReachabilityTest, RouteTablesMapToTheReachabilityKinds) {
  struct Case {
    const char* routes;
    NetworkReachability expected;
  };
  // Addresses are hex with the lowest byte first: 0000A8C0 is 192.168.0.0. In the flags, 1 is up,
  // 2 is gateway and 200 is reject. So 0003 counts, 0002 is a gateway route that is not up, and
  // 0201 is up but rejects.
  const Case cases[] = {
      {"", NetworkReachability::NotReachable},
      {"lo\t0000007F\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n", NetworkReachability::NotReachable},
      {"eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
       "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
       NetworkReachability::ReachableViaLocalAreaNetwork},
      // A link route alone still reaches the local network.
      {"wlp2s0\t0000A8C0\t00000000\t0001\t0\t0\t600\t00FFFFFF\t0\t0\t0\n",
       NetworkReachability::ReachableViaLocalAreaNetwork},
      {"wwan0\t00000000\t0100000A\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
       NetworkReachability::ReachableViaCarrierDataNetwork},
      // The modem wins over Wi-Fi: its traffic is what costs a data plan.
      {"wlan0\t0000A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
       "rmnet_data0\t00000000\t0100000A\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
       NetworkReachability::ReachableViaCarrierDataNetwork},
      // Down or rejecting routes reach nothing.
      {"eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", NetworkReachability::NotReachable},
      {"eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n", NetworkReachability::NotReachable},
      {"garbage line\n", NetworkReachability::NotReachable},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::ReachabilityFromRouteTable(std::string(kHeader) + c.routes), c.expected) << c.routes;
}

TEST(ReachabilityTest, Ipv6OnlyLinkScopedAndOwnAddressRoutesDoNotCount) {
  // Prefix lengths are hex, so 40 is /64 and 80 is /128. The three routes are the link-local
  // network, the machine's own address on eth0 and the loopback address.
  const std::string onlyLocal =
      "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
      "00000000000000000000000000000000 00000100 00000001 00000000 00000001     eth0\n"
      "fd000000000000000000000000000002 80 00000000000000000000000000000000 00 "
      "00000000000000000000000000000000 00000000 00000004 00000000 80200001     eth0\n"
      "00000000000000000000000000000001 80 00000000000000000000000000000000 00 "
      "00000000000000000000000000000000 00000000 00000002 00000000 80200001       lo\n";
  EXPECT_EQ(engine::ReachabilityFromIpv6RouteTable(onlyLocal), NetworkReachability::NotReachable);
  // Adds a default route, all zeros with prefix length 00, through a gateway on eth0. The local
  // routes stay in, so this line alone changes the verdict.
  const std::string withDefault = onlyLocal +
                                  "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                                  "fd000000000000000000000000000001 00000400 00000003 00000000 00000003     eth0\n";
  EXPECT_EQ(engine::ReachabilityFromIpv6RouteTable(withDefault), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(ReachabilityTest, CarrierInterfacesAreTheModemOnes) {
  for (const char* name : {"wwan0", "wwp0s20u4", "rmnet_data0", "ppp0", "ccmni1"})
    EXPECT_TRUE(engine::IsCarrierInterface(name)) << name;
  for (const char* name : {"eth0", "wlan0", "enp3s0", "lo", "docker0", "usb0"})
    EXPECT_FALSE(engine::IsCarrierInterface(name)) << name;
}

TEST(ReachabilityTest, TheMonitorFeedsTheEngineAtItsInterval) {
  engine::Engine eng;
  // The probe reads and updates these two by reference, so they are declared outside the block and
  // outlive the monitor.
  NetworkReachability os = NetworkReachability::NotReachable;
  int looks = 0;
  {
    engine::ReachabilityMonitor monitor(eng, [&] {
      ++looks;
      return os;
    });
    // No frame has run yet, so this answer comes from a look the monitor takes as it is built.
    EXPECT_EQ(engine::Application::internetReachability(), NetworkReachability::NotReachable);
    os = NetworkReachability::ReachableViaCarrierDataNetwork;
    for (int i = 0; i < 60; ++i) eng.Frame();  // 1 s
    EXPECT_EQ(engine::Application::internetReachability(), NetworkReachability::NotReachable);
    // 60 + 61 = 121 frames, one more than the 120 that make 2 s, so rounding in the summed frame
    // times cannot leave the interval just short.
    for (int i = 0; i < 61; ++i) eng.Frame();  // past 2 s
    EXPECT_EQ(engine::Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(looks, 2);
  }
  os = NetworkReachability::NotReachable;
  // 300 frames are 5 s, enough for two more looks if the monitor were still attached. The last
  // value it set stays in place.
  for (int i = 0; i < 300; ++i) eng.Frame();  // the monitor is gone: nothing changes it
  EXPECT_EQ(engine::Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

}  // namespace
