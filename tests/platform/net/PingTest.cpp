#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/net/EchoProbes.h"
#include "platform/net/Ping.h"
#include "platform/net/PingService.h"

namespace {

using engine::Ping;
using engine::PingMode;
using engine::PingService;

// A TCP socket listening on a free loopback port, for the connect fallback.
class LoopbackListener {
 public:
  LoopbackListener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
    listen(fd_, 4);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackListener() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

class PingTest : public ::testing::Test {
 protected:
  PingTest() { PingService::ResetStatics(); }
  ~PingTest() override { PingService::ResetStatics(); }

  // Frames until done or `seconds` of real time have passed.
  bool WaitDone(const Ping& ping, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!ping.isDone() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      eng.Frame();
    }
    return ping.isDone();
  }

  engine::Engine eng;
};

TEST_F(PingTest, ASimulatedEchoComesBackAfterItsTimeOfTheUnscaledClock) {
  PingService::SetSimulatedEcho("10.0.0.1", 50);
  eng.time().timeScale = 0;  // the echo does not care about game time
  Ping ping("10.0.0.1");
  EXPECT_FALSE(ping.isDone());
  EXPECT_EQ(ping.time(), -1);
  for (int i = 0; i < 2; ++i) eng.Frame();  // 33 ms
  EXPECT_FALSE(ping.isDone());
  for (int i = 0; i < 1; ++i) eng.Frame();  // 50 ms
  EXPECT_TRUE(ping.isDone());
  EXPECT_EQ(ping.time(), 50);
  EXPECT_EQ(ping.ip(), "10.0.0.1");
}

TEST_F(PingTest, SimulatedEchoesWithoutARuleOrMarkedLostNeverComeBack) {
  PingService::SetSimulatedEcho("10.0.0.2", std::nullopt);
  Ping lost("10.0.0.2");
  Ping unknown("192.0.2.7");
  for (int i = 0; i < 600; ++i) eng.Frame();
  EXPECT_FALSE(lost.isDone());
  EXPECT_FALSE(unknown.isDone());
  EXPECT_EQ(PingService::requests("10.0.0.2"), 1);
  EXPECT_EQ(PingService::requests("192.0.2.7"), 1);
}

TEST_F(PingTest, WithoutANetworkNoSimulatedEchoComesBack) {
  PingService::SetSimulatedEcho("10.0.0.3", 10);
  eng.app().reachability = engine::NetworkReachability::NotReachable;
  Ping offline("10.0.0.3");
  eng.app().reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
  Ping online("10.0.0.3");
  for (int i = 0; i < 60; ++i) eng.Frame();
  EXPECT_FALSE(offline.isDone());
  EXPECT_TRUE(online.isDone());
}

// Whichever way the system permits (ICMP echo socket, or the TCP connect
// fallback to the listener), loopback answers without privileges.
TEST_F(PingTest, TheSystemPingReachesLoopback) {
  LoopbackListener listener;
  PingService::UseMode(PingMode::System);
  PingService::SetSystemOptions({.allowIcmp = true, .tcpPort = listener.port(), .timeoutMs = 2000});
  Ping ping("127.0.0.1");
  ASSERT_TRUE(WaitDone(ping, 3.0));
  EXPECT_GE(ping.time(), 0);
  EXPECT_LT(ping.time(), 1000);
}

// Most desktop systems let any user open ICMP echo sockets
// (net.ipv4.ping_group_range); where they do not, the TCP path stands in.
TEST_F(PingTest, TheIcmpEchoReachesLoopbackWhereTheSystemAllowsIt) {
  std::atomic<bool> cancel{false};
  const auto outcome = engine::IcmpEcho(*engine::ParseNumericAddress("127.0.0.1"), 1000, cancel);
  if (outcome.result == engine::ProbeResult::NotPermitted)
    GTEST_SKIP() << "unprivileged ICMP echo sockets are not allowed on this machine";
  EXPECT_EQ(outcome.result, engine::ProbeResult::Answered);
  EXPECT_GE(outcome.milliseconds, 0);
}

TEST_F(PingTest, TheTcpFallbackCountsAcceptedAndRefusedConnectionsAsAnswers) {
  std::atomic<bool> cancel{false};
  const auto loopback = engine::ParseNumericAddress("127.0.0.1");
  ASSERT_TRUE(loopback);
  {
    LoopbackListener listener;
    const auto accepted = engine::TcpConnectRoundTrip(*loopback, listener.port(), 1000, cancel);
    EXPECT_EQ(accepted.result, engine::ProbeResult::Answered);
    EXPECT_GE(accepted.milliseconds, 0);
  }
  int closedPort = 0;
  {
    LoopbackListener gone;
    closedPort = gone.port();
  }
  const auto refused = engine::TcpConnectRoundTrip(*loopback, closedPort, 1000, cancel);
  EXPECT_EQ(refused.result, engine::ProbeResult::Answered);
}

TEST_F(PingTest, NamesAreNeverResolvedSoNothingElseIsContacted) {
  EXPECT_FALSE(engine::ParseNumericAddress("localhost"));
  EXPECT_FALSE(engine::ParseNumericAddress("8.8.8.8; rm -rf /"));
  EXPECT_TRUE(engine::ParseNumericAddress("::1"));
  auto capture = std::make_shared<engine::CaptureSink>();
  engine::Logger::Instance().AddSink(capture);
  PingService::UseMode(PingMode::System);
  Ping ping("localhost");
  for (int i = 0; i < 10; ++i) eng.Frame();
  engine::Logger::Instance().RemoveSink(capture);
  EXPECT_FALSE(ping.isDone());
  EXPECT_EQ(capture->CountContaining("\"localhost\" is not a numeric IP address"), 1);
}

TEST_F(PingTest, DroppingAPingInFlightStopsItsWorkerPromptly) {
  PingService::UseMode(PingMode::System);
  // TEST-NET-1 never answers; the worker would wait its whole time-out.
  PingService::SetSystemOptions({.allowIcmp = true, .tcpPort = 9, .timeoutMs = 5000});
  const auto start = std::chrono::steady_clock::now();
  { Ping ping("192.0.2.1"); }
  // Well short of the 5 s time-out however busy the machine: only a worker
  // left to wait it out takes that long.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

}  // namespace
