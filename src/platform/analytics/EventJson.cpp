#include "platform/analytics/EventJson.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/analytics/JsonText.h"

namespace engine {

namespace {

void AppendValue(std::string& out, const AnalyticsParameter::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value))
    json::AppendString(out, *text);
  else if (const auto* integer = std::get_if<int64_t>(&value))
    json::AppendInteger(out, *integer);
  else
    json::AppendNumber(out, std::get<double>(value));
}

void AppendParameters(std::string& out, const std::vector<AnalyticsParameter>& parameters) {
  out += '{';
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) out += ',';
    json::AppendString(out, parameters[i].name);
    out += ':';
    AppendValue(out, parameters[i].value);
  }
  out += '}';
}

}  // namespace

// Years 1 to 9999, the ones the format has digits for. A clock that hands
// out nan or a time past them (a broken system clock) cannot be converted
// to time_t at all: it reads as the nearest end.
constexpr double kFirstSecond = -62135596800.0;  // 0001-01-01T00:00:00Z
constexpr double kLastSecond = 253402300799.0;   // 9999-12-31T23:59:59Z

std::string FormatUtcTime(double secondsSinceEpoch) {
  if (std::isnan(secondsSinceEpoch)) secondsSinceEpoch = 0;
  secondsSinceEpoch = std::clamp(secondsSinceEpoch, kFirstSecond, kLastSecond);
  const double whole = std::floor(secondsSinceEpoch);
  const auto seconds = static_cast<std::time_t>(whole);
  const int millis = std::min(999, static_cast<int>((secondsSinceEpoch - whole) * 1000.0));
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char buffer[96];  // room for any int the format could be handed
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
  return buffer;
}

std::string EventToJsonLine(const AnalyticsEvent& event) {
  std::string line = "{\"time\":";
  json::AppendString(line, FormatUtcTime(event.time));
  line += ",\"name\":";
  json::AppendString(line, event.name);
  line += ",\"parameters\":";
  AppendParameters(line, event.parameters);
  line += ",\"user_id\":";
  if (event.userId.empty())
    line += "null";
  else
    json::AppendString(line, event.userId);
  line += '}';
  return line;
}

}  // namespace engine
