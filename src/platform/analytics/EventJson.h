// One analytics record as a JSON line (no newline): what the events file of
// the data directory holds, one object per line.
#pragma once

#include <string>

#include "platform/analytics/AnalyticsSdk.h"

namespace engine {

// {"time":"2026-12-30T01:31:56.123Z","name":"...","parameters":{...},"user_id":"..."}
// Parameters keep their order; a missing user id is null.
std::string EventToJsonLine(const AnalyticsEvent& event);
// "2026-12-30T01:31:56.123Z" for UTC seconds since the epoch.
std::string FormatUtcTime(double secondsSinceEpoch);

}  // namespace engine
