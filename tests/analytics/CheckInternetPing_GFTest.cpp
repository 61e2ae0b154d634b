/*
 * Checks how a ping's round trip, or its loss, turns into a fast-or-slow verdict, with simulated
 * echoes and an engine stepped frame by frame. A typical test gives an address an echo time, or
 * std::nullopt for a lost one, starts a check whose callback stores the result, and runs frames
 * until the verdict should be in. The time counter and busy flag belong to the component and are
 * shared by its checks. Ping rules, settings and the instance are static, so the fixture resets
 * them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "analytics/CheckInternetPing_GF.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Settings.h"
#include "platform/net/PingService.h"

namespace {

using engine::PingService;

// Holds copies taken while the callback runs, so a test can read them frames later. A lost echo is
// stored with time -1.
struct Verdict {
  bool fast;
  int time;
  std::string ip;
};

class CheckInternetPingTest : public ::testing::Test {
 protected:
  // The settings are declared before they are reset to their defaults, and the checker comes last,
  // so it starts from cleared statics. The engine already exists here, since members are built
  // before this body runs.
  CheckInternetPingTest() {
    PingService::ResetStatics();
    CheckInternetPing_GF::ResetStatics();
    CheckInternetPing_GF::DeclareSettings();
    engine::Settings::Instance().ResetToDefaults();
    checker = engine::GameObject::Create("CheckInternetPing")->AddComponent<CheckInternetPing_GF>();
  }
  ~CheckInternetPingTest() override {
    PingService::ResetStatics();
    CheckInternetPing_GF::ResetStatics();
  }

  CheckInternetPing_GF::PingResultAction Record() {
    return [this](bool fast, const engine::Ping& ping) { verdicts.push_back({fast, ping.time(), ping.ip()}); };
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) eng.Frame();
  }
  std::string DefaultAddress() const {
    return engine::Settings::Instance().Get<std::string>(CheckInternetPing_GF::kDefaultAddressSetting);
  }

  // Declared first and so destroyed last: the other members go before the engine does.
  engine::Engine eng;  // 1/60 s frames
  CheckInternetPing_GF* checker = nullptr;
  std::vector<Verdict> verdicts;
};

TEST_F(CheckInternetPingTest, TheVerdictIsTrueOnlyBelow120Milliseconds) {
  struct Case {
    int echoMs;
    bool fast;
  };
  // 119 and 120 sit on either side of the limit. The slowest echo, 300 ms, takes 18 of the 30
  // frames.
  for (const Case c : {Case{0, true}, Case{40, true}, Case{119, true}, Case{120, false}, Case{300, false}}) {
    verdicts.clear();
    PingService::SetSimulatedEcho("10.1.1.1", c.echoMs);
    checker->CheckPing("10.1.1.1", Record());
    Frames(30);  // 0.5 s: every echo is back
    ASSERT_EQ(verdicts.size(), 1u) << c.echoMs;
    EXPECT_EQ(verdicts[0].fast, c.fast) << c.echoMs;
    EXPECT_EQ(verdicts[0].time, c.echoMs);
    EXPECT_EQ(checker->tempTime, 0.0f);
    EXPECT_FALSE(checker->busy);
  }
}

TEST_F(CheckInternetPingTest, ALostEchoTimesOutAfterAboutOneSecondOfScaledTime) {
  PingService::SetSimulatedEcho("10.1.1.2", std::nullopt);
  checker->CheckPing("10.1.1.2", Record());
  // 58 frames count 58/60 = 0.967 s, so the check still waits; 4 more make 62/60 = 1.033 s.
  Frames(58);
  EXPECT_TRUE(verdicts.empty());
  EXPECT_GT(checker->tempTime, 0.9f);
  Frames(4);
  ASSERT_EQ(verdicts.size(), 1u);
  EXPECT_FALSE(verdicts[0].fast);
  EXPECT_EQ(verdicts[0].time, -1);
}

TEST_F(CheckInternetPingTest, AnEchoBackAfterTheTimeOutIsStillFalse) {
  // 0.05 s is 3 frames, while an echo of 110 ms needs about 7, so the check has given up before
  // the answer comes.
  checker->timeOut = 0.05f;
  PingService::SetSimulatedEcho("10.1.1.3", 110);  // fast, but later than the time-out
  checker->CheckPing("10.1.1.3", Record());
  Frames(30);
  ASSERT_EQ(verdicts.size(), 1u);
  EXPECT_FALSE(verdicts[0].fast);
}

TEST_F(CheckInternetPingTest, AtTimeScaleZeroALostEchoNeverEnds) {
  eng.time().timeScale = 0;
  PingService::SetSimulatedEcho("10.1.1.4", std::nullopt);
  checker->CheckPing("10.1.1.4", Record());
  Frames(600);
  EXPECT_TRUE(verdicts.empty());
  EXPECT_EQ(checker->tempTime, 0.0f);
  // An echo that does come back still ends a check at time scale 0.
  PingService::SetSimulatedEcho("10.1.1.5", 20);
  // The lost check is still waiting beside this one. The single verdict must come from this one,
  // as only its echo returns: 20 ms pass within 5 frames of unscaled time.
  checker->CheckPing("10.1.1.5", Record());
  Frames(5);
  ASSERT_EQ(verdicts.size(), 1u);
  EXPECT_TRUE(verdicts[0].fast);
}

TEST_F(CheckInternetPingTest, ASecondConnectionCheckWhileOneRunsIsIgnored) {
  PingService::SetSimulatedEcho(DefaultAddress(), 60);
  int refusedCalls = 0;
  checker->CheckInternetConnection(Record());
  EXPECT_TRUE(checker->busy);
  // Counts apart from Record, which would not show which call was answered. The refused callback
  // is dropped, not queued: the count is still 0 after 60 frames.
  checker->CheckInternetConnection([&](bool, const engine::Ping&) { ++refusedCalls; });
  Frames(60);
  ASSERT_EQ(verdicts.size(), 1u);
  EXPECT_TRUE(verdicts[0].fast);
  EXPECT_EQ(verdicts[0].ip, DefaultAddress());
  EXPECT_EQ(refusedCalls, 0);
  EXPECT_EQ(PingService::requests(DefaultAddress()), 1);
  // Once it has ended, a new one starts.
  checker->CheckInternetConnection(Record());
  Frames(60);
  EXPECT_EQ(verdicts.size(), 2u);
}

TEST_F(CheckInternetPingTest, TheDefaultAddressIsASetting) {
  EXPECT_EQ(DefaultAddress(), "8.8.8.8");
  engine::Settings::Instance().Set<std::string>(CheckInternetPing_GF::kDefaultAddressSetting, "9.9.9.9");
  // The request goes out within this call, with the address set just before, so no frame is run
  // before counting.
  checker->CheckInternetConnection(Record());
  EXPECT_EQ(PingService::requests("9.9.9.9"), 1);
  EXPECT_EQ(PingService::requests("8.8.8.8"), 0);
  engine::Settings::Instance().ResetToDefaults();
}

// CheckPing ignores busy, and every check shares one time counter and the
// busy flag: two checks running together reach the time-out twice as fast,
// and the first to end resets the counter, and clears busy, under the other.
TEST_F(CheckInternetPingTest, ChecksRunningTogetherShareTheTimeCounter) {
  checker->timeOut = 0.51f;
  PingService::SetSimulatedEcho("10.2.0.2", std::nullopt);
  checker->CheckInternetConnection(Record());  // the default address has no rule: lost
  checker->CheckPing("10.2.0.2", Record());
  Frames(15);  // 2 x 15 frames = 0.5 s counted
  EXPECT_TRUE(verdicts.empty());
  // One more frame takes the shared counter past 0.51 s, and just one of the two checks ends.
  Frames(1);
  ASSERT_EQ(verdicts.size(), 1u);
  EXPECT_EQ(verdicts[0].ip, "10.2.0.2");
  EXPECT_FALSE(verdicts[0].fast);
  EXPECT_FALSE(checker->busy);  // though the connection check runs on, counting from 0
  // Alone, the remaining check counts one step a frame: 31 frames make 0.517 s, and its verdict
  // follows in the 32nd.
  Frames(31);
  EXPECT_EQ(verdicts.size(), 1u);
  Frames(1);
  ASSERT_EQ(verdicts.size(), 2u);
  EXPECT_EQ(verdicts[1].ip, DefaultAddress());
  EXPECT_FALSE(checker->busy);
}

TEST_F(CheckInternetPingTest, TheFirstCheckerIsTheInstance) {
  auto* second = engine::GameObject::Create("other")->AddComponent<CheckInternetPing_GF>();
  EXPECT_EQ(CheckInternetPing_GF::_instance.get(), checker);
  EXPECT_NE(second, checker);
}

}  // namespace
