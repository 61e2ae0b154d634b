// The second analytics service: initialised once at start-up, it receives
// error events (a severity and a message). Our stand-in keeps them in a
// capture for tests and the scenario runner and appends each as one JSON
// line to its file in the data directory. Safe from any thread.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ErrorSeverity { Debug, Info, Warning, Error, Critical };

// "debug", "info", "warning", "error", "critical"
std::string_view ErrorSeverityName(ErrorSeverity severity);

struct ErrorReport {
  double time = 0;  // UTC seconds since the epoch
  ErrorSeverity severity = ErrorSeverity::Error;
  std::string message;
  bool afterInitialize = false;  // the service had been initialised when it came
};

class ErrorReportingSdk {
 public:
  static void Initialize();
  static bool initialized();
  // Kept also before Initialize, as such services buffer what comes early.
  static void SendErrorEvent(ErrorSeverity severity, std::string_view message);

  // For src/app, tests and the scenario runner.
  static void UseReportFile(const std::filesystem::path& path);
  static std::vector<ErrorReport> CapturedErrors();
  static int CountErrorsContaining(std::string_view text);
  static void ResetStatics();
};

}  // namespace engine
