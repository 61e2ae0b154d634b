/*
 * Sends error events through the static reporting interface and reads them back two ways, from the
 * captured list and from the errors file in the scratch folder. The data directory is set before
 * the first event so that both events reach the file. What is sent lives in statics, which the
 * shared fixture and ResetStatics clear.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/analytics/AnalyticsTestSupport.h"
#include "platform/analytics/ErrorReportingSdk.h"

namespace {

using analytics_test::ReadLines;
using engine::ErrorReportingSdk;
using engine::ErrorSeverity;

using ErrorReportingSdkTest = analytics_test::AnalyticsTest;

TEST_F(ErrorReportingSdkTest, ErrorEventsAreCapturedAndWrittenWithTheirSeverity) {
  engine::UseAnalyticsDataDirectory(folder);
  // Sent ahead of Initialize on purpose: the event is kept and written all the same, and just its
  // afterInitialize flag differs.
  ErrorReportingSdk::SendErrorEvent(ErrorSeverity::Error, "early");
  ErrorReportingSdk::Initialize();
  ErrorReportingSdk::SendErrorEvent(ErrorSeverity::Error, "AppOpenAdManager-LoadAd-LoadedsIssue \"bad\"\tunit");

  const auto reports = ErrorReportingSdk::CapturedErrors();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_FALSE(reports[0].afterInitialize);
  EXPECT_TRUE(reports[1].afterInitialize);
  EXPECT_EQ(ErrorReportingSdk::CountErrorsContaining("LoadedsIssue"), 1);
  EXPECT_EQ(ErrorReportingSdk::CountErrorsContaining(""), 2);

  const auto lines = ReadLines(folder / engine::kAnalyticsErrorsFile);
  ASSERT_EQ(lines.size(), 2u);
  // In the raw string the backslashes are literal, so the tab sent above must arrive as a
  // backslash and a t.
  EXPECT_THAT(lines[1], ::testing::EndsWith(
                            R"("severity":"error","message":"AppOpenAdManager-LoadAd-LoadedsIssue \"bad\"\tunit"})"));
}

TEST_F(ErrorReportingSdkTest, ARestartForgetsInitialisationAndReports) {
  ErrorReportingSdk::Initialize();
  ErrorReportingSdk::SendErrorEvent(ErrorSeverity::Warning, "x");
  ErrorReportingSdk::ResetStatics();
  EXPECT_FALSE(ErrorReportingSdk::initialized());
  EXPECT_TRUE(ErrorReportingSdk::CapturedErrors().empty());
}

}  // namespace
