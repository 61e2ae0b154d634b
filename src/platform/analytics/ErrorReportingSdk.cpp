/*
 * Keeps error reports in one process-wide state: a list in memory and an optional JSON lines file.
 * SendErrorEvent stamps a report with the system clock, writes its line and then stores it. Each
 * public method of the SDK class takes the state's mutex, which is not recursive, so none may call
 * another while holding it.
 */
#include "platform/analytics/ErrorReportingSdk.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include "platform/analytics/EventJson.h"
#include "platform/analytics/JsonLinesFile.h"
#include "platform/analytics/JsonText.h"

namespace engine {

namespace {

struct ReportState {
  std::mutex mutex;
  bool initialized = false;
  std::vector<ErrorReport> reports;
  JsonLinesFile file;
};

// Built on first use, which C++ guarantees happens once even when several threads arrive together.
ReportState& State() {
  static ReportState state;
  return state;
}

// The afterInitialize flag stays in the capture and is not written to the line.
std::string ReportToJsonLine(const ErrorReport& report) {
  std::string line = "{\"time\":";
  json::AppendString(line, FormatUtcTime(report.time));
  line += ",\"severity\":";
  json::AppendString(line, ErrorSeverityName(report.severity));
  line += ",\"message\":";
  json::AppendString(line, report.message);
  line += '}';
  return line;
}

}  // namespace

std::string_view ErrorSeverityName(ErrorSeverity severity) {
  switch (severity) {
    case ErrorSeverity::Debug: return "debug";
    case ErrorSeverity::Info: return "info";
    case ErrorSeverity::Warning: return "warning";
    case ErrorSeverity::Error: return "error";
    case ErrorSeverity::Critical: return "critical";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "error";
}

void ErrorReportingSdk::Initialize() {
  std::lock_guard lock(State().mutex);
  State().initialized = true;
}

bool ErrorReportingSdk::initialized() {
  std::lock_guard lock(State().mutex);
  return State().initialized;
}

void ErrorReportingSdk::SendErrorEvent(ErrorSeverity severity, std::string_view message) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  ErrorReport report{now, severity, std::string(message), state.initialized};
  // The line is built before the move below empties the report's message. Append's result is not
  // checked, so the capture keeps the report even with no file open.
  state.file.Append(ReportToJsonLine(report));
  state.reports.push_back(std::move(report));
}

void ErrorReportingSdk::UseReportFile(const std::filesystem::path& path) {
  std::lock_guard lock(State().mutex);
  State().file.Open(path);
}

std::vector<ErrorReport> ErrorReportingSdk::CapturedErrors() {
  std::lock_guard lock(State().mutex);
  return State().reports;
}

// Matching is case-sensitive, a report counts once however often the text occurs in it, and an
// empty text matches every report.
int ErrorReportingSdk::CountErrorsContaining(std::string_view text) {
  std::lock_guard lock(State().mutex);
  const auto& reports = State().reports;
  return static_cast<int>(std::count_if(
      reports.begin(), reports.end(), [&](const ErrorReport& r) { return r.message.find(text) != std::string::npos; }));
}

void ErrorReportingSdk::ResetStatics() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.initialized = false;
  state.reports.clear();
  state.file.Close();
}

}  // namespace engine
