// The main analytics service's SDK, as the game sees it: a dependency check
// that answers on the main thread, data collection, user id and properties,
// session time-out, and named events with string, integer and floating-point
// parameters. Our stand-in writes every delivered event as one JSON line to
// the events file in the data directory and keeps it in a capture that tests
// and the scenario runner read.
//
// Every call is safe from any thread: the ad SDK's paid-event handlers log
// "ad_impression" from its worker thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// What the dependency check reports; only Available lets the SDK be used.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

// "Available", "UnavailableMissing" ...
std::string_view DependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name);

// One event parameter. Integers travel as 64-bit, floating point as double.
struct AnalyticsParameter {
  using Value = std::variant<std::string, int64_t, double>;

  AnalyticsParameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  AnalyticsParameter(std::string name, const char* value) : name(std::move(name)), value(std::string(value)) {}
  AnalyticsParameter(std::string name, std::string_view value) : name(std::move(name)), value(std::string(value)) {}
  AnalyticsParameter(std::string name, int value) : name(std::move(name)), value(int64_t{value}) {}
  AnalyticsParameter(std::string name, int64_t value) : name(std::move(name)), value(value) {}
  AnalyticsParameter(std::string name, double value) : name(std::move(name)), value(value) {}
  AnalyticsParameter(std::string name, float value) : name(std::move(name)), value(double{value}) {}

  std::string name;
  Value value;
};

// One delivered event, as the capture keeps it.
struct AnalyticsEvent {
  double time = 0;  // UTC seconds since the epoch
  std::string name;
  std::vector<AnalyticsParameter> parameters;  // in the order they were given
  std::string userId;                          // empty until one is set

  const AnalyticsParameter* Find(std::string_view parameter) const;
};

// The SDK's predefined user property names.
namespace UserProperty {
inline constexpr const char* SignUpMethod = "sign_up_method";
}

class AnalyticsSdk {
 public:
  // --- As game code calls it ---------------------------------------------
  // Checks (and where it can, repairs) the SDK's dependencies on a worker
  // thread; `continuation` then runs on the main thread during a later
  // frame with the result.
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static void SetUserProperty(std::string_view name, std::string_view value);
  static void SetUserId(std::string_view id);
  static void SetSessionTimeoutDuration(std::chrono::seconds timeout);
  // Delivered at once while data collection is on (the SDK's default).
  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters);

  // --- For src/app, tests and the scenario runner --------------------------
  // Every delivered event is appended to this file from now on; an empty
  // path keeps events in the capture only (the default).
  static void UseEventFile(const std::filesystem::path& path);
  // What the next dependency checks report, and how long (unscaled seconds
  // of the engine's clock) each takes.
  static void SetCheckResult(DependencyStatus status);
  static void SetCheckDelay(double seconds);
  static std::vector<AnalyticsEvent> CapturedEvents();
  static int CountEvents(std::string_view name);
  static std::optional<AnalyticsEvent> LatestEvent(std::string_view name);
  static bool collectionEnabled();
  static std::string userId();
  static std::optional<std::string> UserPropertyValue(std::string_view name);
  static std::chrono::seconds sessionTimeout();
  // Checks asked for so far in this run.
  static int checksRequested();
  // Main thread, once a frame (the SDK's hidden dispatcher object does it):
  // lets the checks due by `unscaledNow` answer, then runs the continuations.
  static void PumpMainThread(double unscaledNow);
  // Back to a fresh install: no events, defaults, no file, no check pending.
  static void ResetStatics();
};

}  // namespace engine
