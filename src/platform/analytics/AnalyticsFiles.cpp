/*
 * Points both analytics services at their files, or resets both, so that callers need not keep the
 * two in step themselves.
 */
#include "platform/analytics/AnalyticsFiles.h"

#include "platform/analytics/AnalyticsSdk.h"
#include "platform/analytics/ErrorReportingSdk.h"

namespace engine {

void UseAnalyticsDataDirectory(const std::filesystem::path& dataDir) {
  AnalyticsSdk::UseEventFile(dataDir / kAnalyticsEventsFile);
  ErrorReportingSdk::UseReportFile(dataDir / kAnalyticsErrorsFile);
}

void ResetAnalyticsServices() {
  AnalyticsSdk::ResetStatics();
  ErrorReportingSdk::ResetStatics();
}

}  // namespace engine
