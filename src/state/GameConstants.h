// The game's texts and tuning tables, the mode handed from the menus to the
// gameplay scene and the store and maker links. Class-wide and never saved:
// the values live for one run of the app (Reset() starts a run afresh).
#pragma once

#include <string>
#include <vector>

class GameConstants {
 public:
  // Links, from the settings "links.*" (ApplySettings()).
  static std::string _PackageName;  // application id at the end of _RateUs
  static std::string _GameName;
  static std::string _MoreApps;  // the maker's page of games
  static std::string _PrivacyPolicy;
  static std::string _RateUs;  // the app's details page in the store

  static int _TotalCoins;  // default of the coin and XP reads; stays 0
  static bool islovincall;
  static int currentSpawnPoint;  // index of the last customer spawn point used
  static int currentMode;        // one of the hand-over codes below
  // What the menus hand over in currentMode.
  static constexpr int kFreeRideMode = 1;
  static constexpr int kDrivingTestMode = 2;
  static constexpr int kCareerMode = 3;
  static constexpr int kMissionMode = 4;
  static int watchVideoAdCount;  // which watch-video offer the next rewarded video pays
  static bool pickpassenger;

  static std::vector<std::string> maleNames;
  static std::vector<std::string> femaleNames;
  static std::vector<std::string> placesNames;
  static std::vector<std::string> completeTour;          // thank-you lines after a delivery
  static std::vector<std::string> drivingtestObjective;  // entry n - 1 for driving test n
  static std::vector<std::string> conversation;          // the telephone order, line by line
  static std::vector<float> missionsTime;                // seconds; entry n - 1 for mission n
  static std::vector<std::string> passengernames;
  static std::vector<std::string> StartTask;
  static std::vector<std::string> missionsObjective;

  // Declares the link settings with their defaults; safe to call again.
  // Call before the settings file is loaded so that its keys are known.
  static void DeclareSettings();
  // Copies the link settings into the fields and rebuilds _RateUs.
  static void ApplySettings();
  // Every field back to its built-in value, the links included (empty
  // package name, default store address); ApplySettings() afterwards.
  static void Reset();
};
