/*
 * Lets a scenario set the outcome and delay of the analytics dependency check and the simulated
 * ping replies, and ask which events and errors were reported. The two public functions choose a
 * handler by the first word and return nullopt for words that are not theirs. Commands and
 * expressions meet only in the SDK classes' static functions; nothing is kept here.
 */
#include "app/ScenarioAnalytics.h"

#include <string>

#include "platform/analytics/AnalyticsSdk.h"
#include "platform/analytics/ErrorReportingSdk.h"
#include "platform/net/PingService.h"

namespace app {

using engine::Failure;
using engine::Result;
using engine::Value;

namespace {

Result<void> Analytics(const std::vector<Token>& args) {
  if (args.size() == 2 && args[0].text == "check") {
    const std::string& answer = args[1].text;
    // "unavailable" stands for a missing dependency; the SDK's own status
    // names pick any other answer.
    auto status = answer == "available"     ? std::optional(engine::DependencyStatus::Available)
                  : answer == "unavailable" ? std::optional(engine::DependencyStatus::UnavailableMissing)
                                            : engine::ParseDependencyStatus(answer);
    // Reached only when the SDK's parser does not know the word either.
    if (!status) return Failure{"unknown dependency status '" + answer + "' (use available or unavailable)"};
    engine::AnalyticsSdk::SetCheckResult(*status);
    return {};
  }
  if (args.size() == 2 && args[0].text == "delay") {
    const auto seconds = engine::ParseNumber(args[1].text);
    if (!seconds || args[1].quoted || *seconds < 0)
      return Failure{"analytics delay needs seconds (0 or more), not '" + args[1].text + "'"};
    engine::AnalyticsSdk::SetCheckDelay(*seconds);
    return {};
  }
  return Failure{"usage: analytics check available|unavailable | analytics delay SECONDS"};
}

Result<void> PingRule(const std::vector<Token>& args) {
  if (args.size() != 2) return Failure{"usage: ping ADDRESS MS | ping ADDRESS lost"};
  // Only a bare lost counts; a quoted one falls through to the number check and is refused there.
  // A lost echo is set as nullopt in place of a time.
  if (args[1].text == "lost" && !args[1].quoted) {
    engine::PingService::SetSimulatedEcho(args[0].text, std::nullopt);
    return {};
  }
  const auto ms = engine::ParseInteger(args[1].text);
  // The upper limit is one hour, which also keeps the cast to int below in range.
  if (!ms || args[1].quoted || *ms < 0 || *ms > 3'600'000)
    return Failure{"ping needs whole milliseconds or lost, not '" + args[1].text + "'"};
  engine::PingService::SetSimulatedEcho(args[0].text, static_cast<int>(*ms));
  return {};
}

// Tries text, then integer; what remains has to be a double, since std::get throws on any other
// type.
Value ParameterValue(const engine::AnalyticsParameter::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return Value(*text);
  if (const auto* integer = std::get_if<int64_t>(&value)) return Value(*integer);
  return Value(std::get<double>(value));
}

// event NAME: how many were delivered; event NAME.PARAM: that parameter of
// the latest one (none when there is no such event or parameter).
Result<Value> Event(const std::vector<Token>& args) {
  if (args.size() != 1) return Failure{"usage: event NAME | event NAME.PARAM"};
  const std::string& text = args[0].text;
  // The last dot divides the name: `a.b.c` asks for parameter `c` of the latest event `a.b`. A
  // name holding a dot is thus never counted as an event.
  const auto dot = text.rfind('.');
  if (dot == std::string::npos) return Value(engine::AnalyticsSdk::CountEvents(text));
  const auto event = engine::AnalyticsSdk::LatestEvent(text.substr(0, dot));
  // An absent event is an empty Value and not a Failure, so a scenario can test for it.
  if (!event) return Value{};
  const auto* parameter = event->Find(text.substr(dot + 1));
  return parameter ? ParameterValue(parameter->value) : Value{};
}

Result<Value> EventError(const std::vector<Token>& args) {
  if (args.size() != 1) return Failure{"usage: event-error \"TEXT\""};
  return Value(engine::ErrorReportingSdk::CountErrorsContaining(args[0].text));
}

}  // namespace

std::optional<Result<void>> RunAnalyticsCommand(std::string_view command, const std::vector<Token>& args) {
  if (command == "analytics") return Analytics(args);
  if (command == "ping") return PingRule(args);
  return std::nullopt;
}

std::optional<Result<Value>> EvaluateAnalyticsExpression(std::string_view head, const std::vector<Token>& args) {
  if (head == "event") return Event(args);
  if (head == "event-error") return EventError(args);
  return std::nullopt;
}

}  // namespace app
