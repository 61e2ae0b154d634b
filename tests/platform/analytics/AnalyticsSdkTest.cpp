/*
 * Checks the analytics service from a logged event to where it is kept: a file with one JSON
 * object per line and a capture in memory, written from one thread or several. It also covers the
 * dependency check, whose answer waits for a delay and is delivered by a dispatcher object in the
 * scene, so frames must run before it arrives. ResetAnalyticsServices plays the part of an app
 * restart: it empties the capture and drops a waiting check, while the file stays.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "platform/analytics/AnalyticsDispatcher.h"
#include "platform/analytics/AnalyticsFiles.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/analytics/AnalyticsTestSupport.h"
#include "platform/engine/GameObject.h"

namespace {

using analytics_test::AnalyticsTest;
using analytics_test::ReadLines;
using engine::AnalyticsParameter;
using engine::AnalyticsSdk;
using engine::DependencyStatus;

using AnalyticsSdkTest = AnalyticsTest;

TEST_F(AnalyticsSdkTest, EventsGoToTheFileAsOneJsonObjectPerLine) {
  engine::UseAnalyticsDataDirectory(folder);
  // The values cover what could break a line: quotes and a line break must be escaped, 12.0 keeps
  // its decimal point while 3 has none, and 1 << 40 = 1099511627776 does not fit in 32 bits.
  AnalyticsSdk::LogEvent("ad_impression", {{"ad_platform", "admob"},
                                           {"ad_unit_name", "unit \"7\"\nsecond line"},
                                           {"value", 12.0},
                                           {"count", 3},
                                           {"big", int64_t{1} << 40}});
  // Set between the two events, so the first line has a null user_id and the second has the name.
  AnalyticsSdk::SetUserId("zezu_user_510");
  AnalyticsSdk::LogEvent("Admob_AppOpen_Show");

  const auto lines = ReadLines(folder / engine::kAnalyticsEventsFile);
  ASSERT_EQ(lines.size(), 2u);
  // A pattern and not a fixed text, because the time differs from run to run; the order of the
  // fields is fixed.
  const std::regex first(
      R"(\{"time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z","name":"ad_impression","parameters":)"
      R"(\{"ad_platform":"admob","ad_unit_name":"unit \\"7\\"\\nsecond line","value":12\.0,"count":3,)"
      R"("big":1099511627776\},"user_id":null\})");
  EXPECT_TRUE(std::regex_match(lines[0], first)) << lines[0];
  EXPECT_THAT(lines[1],
              ::testing::EndsWith(R"("name":"Admob_AppOpen_Show","parameters":{},"user_id":"zezu_user_510"})"));
}

TEST_F(AnalyticsSdkTest, TheFileIsAppendedAcrossRunsAndTheCaptureStartsEmpty) {
  engine::UseAnalyticsDataDirectory(folder);
  AnalyticsSdk::LogEvent("first");
  engine::ResetAnalyticsServices();  // the app is restarted
  EXPECT_TRUE(AnalyticsSdk::CapturedEvents().empty());
  // Choosing the same folder after the restart must continue its file, so the new event becomes
  // the second line and the first is still there.
  engine::UseAnalyticsDataDirectory(folder);
  AnalyticsSdk::LogEvent("second");
  const auto lines = ReadLines(folder / engine::kAnalyticsEventsFile);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[1], ::testing::HasSubstr("\"name\":\"second\""));
}

TEST_F(AnalyticsSdkTest, AnUnwritableFileIsReportedAndEventsStillReachTheCapture) {
  // The parent folder does not exist either, so the file cannot be opened.
  engine::UseAnalyticsDataDirectory(folder / "missing" / "deeper");
  AnalyticsSdk::LogEvent("kept");
  EXPECT_EQ(AnalyticsSdk::CountEvents("kept"), 1);
  EXPECT_EQ(capture->CountContaining("analytics: cannot open"), 2);  // both services
}

TEST_F(AnalyticsSdkTest, CollectionSwitchedOffDropsEvents) {
  AnalyticsSdk::SetAnalyticsCollectionEnabled(false);
  AnalyticsSdk::LogEvent("dropped");
  // Events logged while collection was off are not held back for later: the count stays 0 after it
  // is switched on again.
  AnalyticsSdk::SetAnalyticsCollectionEnabled(true);
  AnalyticsSdk::LogEvent("kept", {{"n", 1}});
  EXPECT_EQ(AnalyticsSdk::CountEvents("dropped"), 0);
  ASSERT_TRUE(AnalyticsSdk::LatestEvent("kept"));
  // The plain int 1 is stored as int64_t; std::get would throw if another type were held.
  EXPECT_EQ(std::get<int64_t>(AnalyticsSdk::LatestEvent("kept")->Find("n")->value), 1);
}

TEST_F(AnalyticsSdkTest, TheCheckAnswersOnTheMainThreadOnceItsDelayHasPassed) {
  AnalyticsSdk::SetCheckDelay(0.1);
  AnalyticsSdk::SetCheckResult(DependencyStatus::UnavailableUpdating);
  std::vector<DependencyStatus> answers;
  std::thread::id answeredOn;
  AnalyticsSdk::CheckAndFixDependenciesAsync([&](DependencyStatus status) {
    answers.push_back(status);
    answeredOn = std::this_thread::get_id();
  });
  Frames(5);  // 0.083 s
  EXPECT_TRUE(answers.empty());
  Frames(1);  // 0.1 s
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], DependencyStatus::UnavailableUpdating);
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  // Half a second more, to show that the answer is given once and not again in each frame.
  Frames(30);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(AnalyticsSdk::checksRequested(), 1);
}

TEST_F(AnalyticsSdkTest, ADestroyedDispatcherIsRemadeByTheNextCheck) {
  std::vector<DependencyStatus> answers;
  AnalyticsSdk::CheckAndFixDependenciesAsync([&](DependencyStatus s) { answers.push_back(s); });
  // Found without running a frame, so the check makes its dispatcher at once.
  auto* dispatcher = engine::FindObject(engine::AnalyticsDispatcher::kObjectName);
  ASSERT_NE(dispatcher, nullptr);
  engine::Destroy(dispatcher);
  Frames(10);
  EXPECT_TRUE(answers.empty());  // nobody pumped
  // The first check is still waiting, as the loss of the object stopped its delivery and not the
  // check itself.
  AnalyticsSdk::CheckAndFixDependenciesAsync([&](DependencyStatus s) { answers.push_back(s); });
  Frames(10);
  EXPECT_EQ(answers.size(), 2u);  // the new dispatcher lets both answer
}

TEST_F(AnalyticsSdkTest, ARestartAbandonsAPendingCheck) {
  bool answered = false;
  AnalyticsSdk::CheckAndFixDependenciesAsync([&](DependencyStatus) { answered = true; });
  // The callback refers to a local of this test and must not be called once the services are
  // reset, however many frames follow.
  engine::ResetAnalyticsServices();
  Frames(30);
  EXPECT_FALSE(answered);
}

TEST_F(AnalyticsSdkTest, StatusNamesRoundTrip) {
  for (auto status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing,
                      DependencyStatus::UnavailableUpdateRequired, DependencyStatus::UnavailableOther}) {
    EXPECT_EQ(engine::ParseDependencyStatus(engine::DependencyStatusName(status)), status);
  }
  EXPECT_EQ(engine::DependencyStatusName(DependencyStatus::UnavailableMissing), "UnavailableMissing");
  // Names are matched by case, and an unknown one gives an empty result, not a default status.
  EXPECT_FALSE(engine::ParseDependencyStatus("available"));
}

// Paid-event handlers log from the ad SDK's threads while the main thread
// reads the capture; run under the tsan preset to see the locking hold.
TEST_F(AnalyticsSdkTest, EventsFromSeveralThreadsAreAllKeptWholeInFileAndCapture) {
  // Chosen before the threads start, so all 6 x 300 = 1800 events go to the file.
  engine::UseAnalyticsDataDirectory(folder);
  constexpr int kThreads = 6, kEach = 300;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kEach; ++i)
        AnalyticsSdk::LogEvent("ad_impression", {{"thread", t}, {"i", i}, {"currency", "USD"}});
    });
  // The main thread reads while they write, as the scenario runner does.
  for (int i = 0; i < 50; ++i) AnalyticsSdk::LatestEvent("ad_impression");
  // Joined before counting, so no writer is still at work; a std::thread destroyed while joinable
  // would also end the program.
  for (auto& thread : threads) thread.join();

  EXPECT_EQ(AnalyticsSdk::CountEvents("ad_impression"), kThreads * kEach);
  const auto lines = ReadLines(folder / engine::kAnalyticsEventsFile);
  ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kEach));
  // The pattern must match the whole line, so two events written into each other would fail even
  // if the number of lines were right. One digit is enough for the thread, which runs from 0 to 5.
  const std::regex whole(R"(\{"time":"[^"]+","name":"ad_impression",)"
                         R"("parameters":\{"thread":\d,"i":\d+,"currency":"USD"\},"user_id":null\})");
  for (const auto& line : lines) ASSERT_TRUE(std::regex_match(line, whole)) << line;
}

}  // namespace
