// Where the two analytics stand-ins keep their records: JSON-lines files in
// the data directory, next to the preference store and the log.
#pragma once

#include <filesystem>

namespace engine {

inline constexpr const char* kAnalyticsEventsFile = "analytics-events.jsonl";
inline constexpr const char* kAnalyticsErrorsFile = "analytics-errors.jsonl";

// Both services append to their file in dataDir from now on.
void UseAnalyticsDataDirectory(const std::filesystem::path& dataDir);
// Both services back to a fresh install (capture emptied, no files).
void ResetAnalyticsServices();

}  // namespace engine
