// Where the ads manager names its steps: catalogue events become "GR >> "
// debug lines (nothing goes to analytics from here), and the level-progress
// helpers write a debug line and send an analytics event.
#pragma once

#include <string>
#include <string_view>

#include "analytics/AdmobEvents.h"

class Admob_LogHelper {
 public:
  // The event's name as a debug line; members without a name leave no trace.
  static void LogSender(AdmobEvents Log);
  // "GR >> " + log, as a debug line.
  static void LogGAEvent(std::string_view log);

  // Level progress: a debug line, then the analytics event through the
  // analytics bridge (dropped while the bridge is not initialised). Note the
  // fail line says "_Level_Number_" where its event says "_Level_".
  static void MissionOrLevelStartedEventLog(const std::string& GameMode, int LevelNumber);
  static void MissionOrLevelFailEventLog(const std::string& GameMode, int LevelNumber);
  static void MissionOrLevelCompletedEventLog(const std::string& GameMode, int LevelNumber);
};
