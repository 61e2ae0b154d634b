/*
 * Checks the scenario words that set up the simulated analytics and ping services and read back
 * the logged events. Both entry points wrap their result in an optional: an empty one means the
 * word is not theirs, while a present but false one means the word is theirs and its arguments are
 * wrong. Tests therefore look at the outer optional and the inner result separately.
 */
#include <gtest/gtest.h>

#include "app/ScenarioAnalytics.h"
#include "app/ScenarioWords.h"
#include "platform/analytics/AnalyticsFiles.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/analytics/ErrorReportingSdk.h"
#include "platform/engine/Engine.h"
#include "platform/net/Ping.h"
#include "platform/net/PingService.h"

namespace {

using app::EvaluateAnalyticsExpression;
using app::RunAnalyticsCommand;
using app::Token;
using app::Words;

// The services keep static state, so it is reset on both sides of a test: earlier leftovers cannot
// get in and these settings cannot get out. The engine member exists during both resets.
class ScenarioAnalyticsTest : public ::testing::Test {
 protected:
  ScenarioAnalyticsTest() {
    engine::ResetAnalyticsServices();
    engine::PingService::ResetStatics();
  }
  ~ScenarioAnalyticsTest() override {
    engine::ResetAnalyticsServices();
    engine::PingService::ResetStatics();
  }
  engine::Engine eng;
};

TEST_F(ScenarioAnalyticsTest, BadArgumentsAreUsageErrorsAndOtherWordsAreNotOurs) {
  // The rows cover a missing value, an unknown status, a negative or non-numeric delay, an unknown
  // subcommand, and ping times that are absent, not a number, negative or fractional.
  const std::vector<std::pair<const char*, std::vector<Token>>> bad = {
      {"analytics", Words({"check"})},       {"analytics", Words({"check", "maybe"})},
      {"analytics", Words({"delay", "-1"})}, {"analytics", Words({"delay", "soon"})},
      {"analytics", Words({"speed", "1"})},  {"ping", Words({"10.0.0.1"})},
      {"ping", Words({"10.0.0.1", "fast"})}, {"ping", Words({"10.0.0.1", "-5"})},
      {"ping", Words({"10.0.0.1", "1.5"})},
  };
  for (const auto& [command, args] : bad) {
    const auto result = RunAnalyticsCommand(command, args);
    // Must stop the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result) << command << " " << (args.empty() ? "" : args.back().text);
  }
  EXPECT_FALSE(RunAnalyticsCommand("boot", {}).has_value());
  EXPECT_FALSE(EvaluateAnalyticsExpression("pref", Words({"x"})).has_value());
  EXPECT_FALSE(*EvaluateAnalyticsExpression("event", {}));
}

TEST_F(ScenarioAnalyticsTest, CommandsSetTheSimulatedServices) {
  ASSERT_TRUE(*RunAnalyticsCommand("analytics", Words({"check", "UnavailableUpdating"})));
  ASSERT_TRUE(*RunAnalyticsCommand("analytics", Words({"delay", "0"})));
  // Starts as a different status, so the check passes only if the callback ran. With a delay of 0
  // one frame is enough.
  engine::DependencyStatus answer = engine::DependencyStatus::Available;
  engine::AnalyticsSdk::CheckAndFixDependenciesAsync([&](engine::DependencyStatus s) { answer = s; });
  eng.Frame();
  EXPECT_EQ(answer, engine::DependencyStatus::UnavailableUpdating);

  ASSERT_TRUE(*RunAnalyticsCommand("ping", Words({"10.0.0.9", "0"})));
  EXPECT_TRUE(engine::Ping("10.0.0.9").isDone());
  // Replaces the 0 set for the same address above, so a new ping no longer finishes at once.
  ASSERT_TRUE(*RunAnalyticsCommand("ping", Words({"10.0.0.9", "lost"})));
  EXPECT_FALSE(engine::Ping("10.0.0.9").isDone());
}

TEST_F(ScenarioAnalyticsTest, EventExpressionsReadCountsAndTheLatestParameters) {
  engine::AnalyticsSdk::LogEvent("ad_impression", {{"value", 1.5}, {"ad_format", "Banner"}});
  engine::AnalyticsSdk::LogEvent("ad_impression", {{"value", 7}, {"ad_format", "AppOpen"}});
  engine::ErrorReportingSdk::SendErrorEvent(engine::ErrorSeverity::Error, "AppOpenAdManager-LoadAd-LoadedsIssue x");
  // Takes exactly two words: the expression's name and its single argument.
  const auto value = [](std::initializer_list<const char*> words) {
    auto result = *EvaluateAnalyticsExpression(*words.begin(), Words({*(words.begin() + 1)}));
    EXPECT_TRUE(result);
    return result.value();
  };
  EXPECT_EQ(value({"event", "ad_impression"}).Number(), 2.0);
  // A dot selects a parameter of the latest event, so this is 7 and not the earlier 1.5; without a
  // dot the word gives the count, 2.
  EXPECT_EQ(value({"event", "ad_impression.value"}).Number(), 7.0);
  EXPECT_EQ(value({"event", "ad_impression.ad_format"}).ToText(), "AppOpen");
  EXPECT_TRUE(value({"event", "ad_impression.missing"}).IsNone());
  EXPECT_TRUE(value({"event", "never.value"}).IsNone());
  // An event never logged has a count of 0, whereas its parameters read as none.
  EXPECT_EQ(value({"event", "never"}).Number(), 0.0);
  // Part of the message is enough to match an error event.
  EXPECT_EQ(value({"event-error", "LoadedsIssue"}).Number(), 1.0);
}

}  // namespace
