/*
 * Turns ad events and level progress into text. Catalogue events are looked up by name and go to
 * the debug log only, while the three level helpers share one function that writes a debug line
 * and then sends an analytics event. No state is kept between calls.
 */
#include "ads/Admob_LogHelper.h"

#include <string>

#include "ads/Logging.h"
#include "analytics/firebasecall.h"

namespace {
constexpr std::string_view kDebugPrefix = "GR >> ";
}  // namespace

void Admob_LogHelper::LogSender(AdmobEvents Log) {
  if (const auto name = AdmobEventName(Log)) LogGAEvent(*name);
}

void Admob_LogHelper::LogGAEvent(std::string_view log) {
  std::string line;
  line.reserve(kDebugPrefix.size() + log.size());
  line.append(kDebugPrefix).append(log);
  Logging::Log(line);
}

namespace {

std::string LevelText(std::string_view prefix, const std::string& GameMode, std::string_view middle, int LevelNumber) {
  std::string text(prefix);
  text.append(GameMode).append(middle).append(std::to_string(LevelNumber));
  return text;
}

// The debug line takes its middle part from the caller, but the event's is fixed. A fail in mode
// "Easy" at level 3 logs "GR >> LevelFail_Easy_Level_Number_3" and sends "LevelFail_Easy_Level_3".
void LogLevelProgress(std::string_view step, const std::string& GameMode, std::string_view lineMiddle,
                      int LevelNumber) {
  const std::string prefix = std::string(step) + "_";
  Logging::Log(std::string(kDebugPrefix) + LevelText(prefix, GameMode, lineMiddle, LevelNumber));
  firebasecall::LogGAEvent(LevelText(prefix, GameMode, "_Level_", LevelNumber));
}

}  // namespace

void Admob_LogHelper::MissionOrLevelStartedEventLog(const std::string& GameMode, int LevelNumber) {
  LogLevelProgress("LevelStarted", GameMode, "_Level_", LevelNumber);
}

void Admob_LogHelper::MissionOrLevelFailEventLog(const std::string& GameMode, int LevelNumber) {
  LogLevelProgress("LevelFail", GameMode, "_Level_Number_", LevelNumber);
}

void Admob_LogHelper::MissionOrLevelCompletedEventLog(const std::string& GameMode, int LevelNumber) {
  LogLevelProgress("LevelComplete", GameMode, "_Level_", LevelNumber);
}
