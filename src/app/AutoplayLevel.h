// One level played by the autoplay bot, as a player would from the menus:
// the mode and level handed over, "_GamePlay" loaded, the telephone order
// heard and skipped, objective screens confirmed, the bike ridden to each
// volume the level wants and held there until the gauge fills; one line per
// event (order, pick-up, drop-off, coins and XP, completion or failure).
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/AutoplayDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "scenes/city/CityLayout.h"

class GamePlayScript;

namespace engine {
class Engine;
class MotorbikeController;
}  // namespace engine

namespace scenes {
class GamePlaySceneRefs;
}

namespace app {

struct LevelChoice {
  std::string title;             // "mission 1", for the lines printed
  int menuMode = 4;              // GameConstants.currentMode as the menus hand it over
  std::string_view selectedKey;  // "SelectedMission" or "SelectedDrivingTest"
  int number = 1;
};

enum class LevelResult { Completed, Failed, GaveUp };

class AutoplayLevel {
 public:
  static constexpr double kListenSeconds = 3;  // of the telephone order before skipping the rest
  static constexpr double kReadSeconds = 1;    // an objective screen is read before its OK

  AutoplayLevel(engine::Engine& engine, const scenes::CityLayout& city, std::ostream& out, LevelChoice choice);
  ~AutoplayLevel();
  AutoplayLevel(const AutoplayLevel&) = delete;
  AutoplayLevel& operator=(const AutoplayLevel&) = delete;

  // Called after every frame of the level; may be empty.
  std::function<void()> afterFrame;

  // Loads the level and plays it for at most `seconds` of game time.
  LevelResult Play(double seconds);
  // Why the bot gave up, when it did.
  const std::string& reason() const { return reason_; }
  double seconds() const { return seconds_; }

 private:
  double Now() const;
  void Say(const std::string& what) const;
  // One frame's thinking; false once the level is over.
  bool Think();
  // Closes the full-screen ad on screen, as a player does to get back to
  // the game (no game frame runs while it is up); false when there is none.
  bool CloseTheAd();
  void TakeTheCall(GamePlayScript& level);
  void ReadObjectives(GamePlayScript& level);
  void Ride(GamePlayScript& level);
  void PickGoal(const engine::MotorbikeController& bike);
  void NoticeGoalTaken(const engine::MotorbikeController& bike, bool drivingTest);
  const scenes::GamePlaySceneRefs* SceneRefs();
  engine::MotorbikeController* PlayerBike(const GamePlayScript& level);
  // The driving-test course whose finish is at `goal`; empty for none.
  std::vector<engine::Vector3> CourseTo(const engine::Vector3& goal) const;
  void ReportAwards();
  void ReportLog();

  engine::Engine& engine_;
  const scenes::CityLayout& city_;
  // Its own count: the app's capture may keep only the log's last lines.
  std::shared_ptr<engine::LineCounter> completedLines_;
  std::ostream& out_;
  LevelChoice choice_;
  AutoplayDriver driver_;
  LevelResult result_ = LevelResult::GaveUp;
  std::string reason_;
  double start_ = 0;
  double seconds_ = 0;
  long frames_ = 0;
  double callSince_ = -1;
  bool orderTaken_ = false;
  double objectiveSince_ = -1;
  engine::Ref<scenes::GamePlaySceneRefs> refs_;
  engine::Ref<engine::GameObject> goal_;
  std::string goalTag_;
  engine::Vector3 goalAt_{0, 0, 0};
  bool parked_ = false;
  int coins_ = 0;
  int xp_ = 0;
  int completedSaid_ = 0;
};

}  // namespace app
