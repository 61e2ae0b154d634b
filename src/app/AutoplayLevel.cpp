/*
 * Plays one level from loading to its end screen. Play stores the mode and level number, loads the
 * scene, then alternates Think with an engine frame until the level ends, the time is up or the
 * game quits. Think works in a fixed order: ad, reports, end screens, telephone call, objective,
 * ride. Ride keeps one goal volume, hands it to driver_ each frame, and reads its disappearance as
 * a pick-up or delivery. Progress is carried between frames in members, where a start time of -1
 * means not begun.
 */
#include "app/AutoplayLevel.h"

#include <cmath>
#include <cstdio>

#include "app/AutoplayTargets.h"
#include "gameplay/GamePlayScript.h"
#include "gameplay/SpawnHandler.h"
#include "platform/ads/AdSimulation.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/GamePlaySceneRefs.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

namespace app {

namespace {

constexpr float kNearTheVolume = 8;  // metres: a volume that goes while the bike is this close took it in

// An empty reference counts as not shown, so callers can pass scene references that were never
// filled in.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// Screens carry their text on the first child of their first child.
std::string ScreenText(const engine::Ref<engine::GameObject>& screen) {
  engine::GameObject* panel = screen ? screen->GetChild(0) : nullptr;
  engine::GameObject* holder = panel ? panel->GetChild(0) : nullptr;
  if (!holder) return "";
  // Looked up by name through reflection, so the component that holds the text need not be known
  // here; a failed look-up gives an empty string.
  auto text = engine::GetMember(engine::Value(holder), "text");
  return text ? text.value().ToText() : "";
}

std::string Place(const engine::Vector3& at) {
  // snprintf cuts the text to the buffer instead of running over it. A point at x 12.4, z -3.6
  // prints as "(12, -4)".
  char text[48];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)", at.x, at.z);
  return text;
}

// "150 (+50)", or just "150" when it stayed.
std::string WithChange(int now, int was) {
  const std::string value = std::to_string(now);
  if (now == was) return value;
  // Only the plus sign is added by hand, since to_string writes the minus itself: 100 after 150
  // gives "100 (-50)".
  return value + " (" + (now > was ? "+" : "") + std::to_string(now - was) + ")";
}

// Height is left out, so a volume whose origin lies above or below the bike is not measured as
// farther away.
float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

// The city is kept by reference, here and in driver_ through its roads, and choice_.selectedKey is
// a view, so all of them must outlive this object. The line counter is shared with the logger from
// here until the destructor takes it out again.
AutoplayLevel::AutoplayLevel(engine::Engine& engine, const scenes::CityLayout& city, std::ostream& out,
                             LevelChoice choice)
    : engine_(engine),
      city_(city),
      completedLines_(std::make_shared<engine::LineCounter>("Level Completed")),
      out_(out),
      choice_(std::move(choice)),
      driver_(city.roads) {
  engine::Logger::Instance().AddSink(completedLines_);
}

AutoplayLevel::~AutoplayLevel() { engine::Logger::Instance().RemoveSink(completedLines_); }

// Seconds since Play loaded the level. Unscaled time does not follow the time scale, so the waits
// for calls and objectives, and the limit in Play, still run out if the game slows or stops its
// own clock.
double AutoplayLevel::Now() const { return engine_.time().unscaledTime - start_; }

void AutoplayLevel::Say(const std::string& what) const {
  char clock[24];
  std::snprintf(clock, sizeof clock, "%6.1f s", Now());
  out_ << "autoplay: " << choice_.title << ": " << clock << ": " << what << std::endl;
}

// Call it once per object: orderTaken_, goal_ and the other progress members get their starting
// values from their initialisers, not here. Think runs before the limit is tested, so a level that
// ends on the last permitted frame still counts as ended.
LevelResult AutoplayLevel::Play(double seconds) {
  // Out of the last level as its end screens' buttons leave it (sound on,
  // time running), then what the level menus do: hand the mode over, store
  // the choice, load the level.
  engine::AudioListener::SetPause(false);
  engine::Time::SetTimeScale(1);
  GameConstants::currentMode = choice_.menuMode;
  engine::PlayerPrefs::SetInt(choice_.selectedKey, choice_.number);
  engine_.scenes().LoadScene(scenes::kGamePlayScene);
  start_ = engine_.time().unscaledTime;
  // The baseline is read before the first frame, so whatever the level awards from then on shows
  // up as a change in ReportAwards.
  coins_ = engine::PlayerPrefs::GetInt(PrefKeys::kTotalCoins, PrefKeys::kDefaultTotalCoins);
  xp_ = engine::PlayerPrefs::GetInt(PrefKeys::kTotalXP, PrefKeys::kDefaultTotalXP);
  engine_.Frame();
  Say("started; coins " + std::to_string(coins_) + " XP " + std::to_string(xp_));
  while (Think()) {
    if (Now() > seconds) {
      // What last held the bot up goes in brackets, as in "no completion within 300 s of game time
      // (the level has no player bike)".
      reason_ = "no completion within " + std::to_string(static_cast<int>(seconds)) + " s of game time" +
                (reason_.empty() ? "" : " (" + reason_ + ")");
      result_ = LevelResult::GaveUp;
      break;
    }
    if (engine::Application::quitRequested()) {
      reason_ = "the game quit";
      result_ = LevelResult::GaveUp;
      break;
    }
    engine_.Frame();
    if (afterFrame) afterFrame();
  }
  seconds_ = Now();
  return result_;
}

// True even when the ad refuses to close: Think then skips the level for this frame and the next
// one tries again.
bool AutoplayLevel::CloseTheAd() {
  auto& ads = engine::ads::AdSimulation::Instance();
  const auto shown = ads.FullScreenAd();
  if (!shown || !shown->opened) return false;
  Say("closing the full-screen ad of unit \"" + shown->adUnitId + "\"");
  const std::string why = ads.PlayerActs(engine::ads::PlayerAction::Close);
  if (!why.empty()) Say("the ad did not close: " + why);
  return true;
}

// Awards and log lines are reported before the end screens are tested, because the frame that
// finds such a screen is the last one and would otherwise drop them.
bool AutoplayLevel::Think() {
  if (CloseTheAd()) return true;
  ReportAwards();
  ReportLog();
  GamePlayScript* level = GamePlayScript::_instance.get();
  if (!level) {
    reason_ = "the gameplay scene has no level controller (GamePlayScript)";
    return true;
  }
  // Cleared on each pass that finds a level controller, so a timeout quotes a present obstacle and
  // not one already overcome.
  reason_.clear();
  if (Shown(level->levelcompleteScreen)) {
    Say("complete: the level-complete screen is up");
    result_ = LevelResult::Completed;
    return false;
  }
  if (Shown(level->levelfailScreen)) {
    Say("failed: the level-failed screen is up");
    result_ = LevelResult::Failed;
    return false;
  }
  TakeTheCall(*level);
  ReadObjectives(*level);
  Ride(*level);
  return true;
}

// Runs until orderTaken_ latches. The first frame of ringing stores callSince_; a call noticed at
// 4.0 s is skipped from 7.0 s on, with OkGotIt repeated each frame until isskip is set.
void AutoplayLevel::TakeTheCall(GamePlayScript& level) {
  if (level.currentMode != GamePlayScript::GameMode::MissionMode || orderTaken_) return;
  const bool ringing = Shown(level.ConversationPanelWindow) || Shown(level.ConversationDialogbox);
  if (ringing && !level.isskip && callSince_ < 0) {
    callSince_ = Now();
    Say("the telephone rings: a customer is ordering");
  } else if (ringing && !level.isskip && Now() - callSince_ >= kListenSeconds) {
    Say("skipping the rest of the call");
    level.OkGotIt();
  }
  // Read again after OkGotIt, so an order that is accepted at once is reported in the same frame.
  // It also catches a call that ended without the bot skipping it.
  if (!level.isskip) return;
  orderTaken_ = true;
  Say("order taken: the call is over and the bike is on the road");
}

void AutoplayLevel::ReadObjectives(GamePlayScript& level) {
  if (!Shown(level.objectiveScreen)) {
    // Forgetting the time while no screen is up gives the next objective its own reading time and
    // its own line.
    objectiveSince_ = -1;
    return;
  }
  if (objectiveSince_ < 0) {
    objectiveSince_ = Now();
    Say("objective: \"" + ScreenText(level.objectiveScreen) + "\"");
  } else if (Now() - objectiveSince_ >= kReadSeconds) {
    level.OK_ButtonPressed();
  }
}

void AutoplayLevel::Ride(GamePlayScript& level) {
  engine::MotorbikeController* bike = PlayerBike(level);
  const scenes::GamePlaySceneRefs* refs = SceneRefs();
  if (!bike) {
    reason_ = "the level has no player bike";
    return;
  }
  // Must come before the ControlsShown test: a hand-over can take the controls as the volume goes,
  // and the early return would then miss the event.
  NoticeGoalTaken(*bike, level.currentMode == GamePlayScript::GameMode::DrivingMode);
  if (!bike->ControlsShown()) {
    // LetGo also clears the driver's timers, so time spent in a call is not taken for being stuck.
    driver_.LetGo(*bike);  // a call or a hand-over has the bike
    return;
  }
  // With a goal, the choice is looked at again every 30th frame; without one, on every frame, as
  // the counter is then not even reached.
  if (!goal_ || frames_++ % 30 == 0) PickGoal(*bike);
  if (!goal_) {
    driver_.LetGo(*bike);
    reason_ = "nowhere to go: no customer or destination volume is waiting";
    return;
  }
  const bool drivingTest = level.currentMode == GamePlayScript::GameMode::DrivingMode;
  AutoplayGoal goal = GoalIn(*goal_, !drivingTest);  // traffic shares the road except in driving tests
  if (drivingTest) goal.course = CourseTo(goal.point);
  // DriveTo's result tells only of arrival, so a reset is noticed by comparing the count before
  // and after.
  const int resets = driver_.resets();
  driver_.DriveTo(*bike, goal, Now());
  if (driver_.resets() > resets) Say("the bike was " + driver_.lastResetReason() + "; reset it on the road");
  const bool gauge = refs && Shown(refs->parkingImg);
  if (gauge && !parked_) Say("in the volume: the parking gauge fills");
  // Latched until the goal changes or is taken, so a gauge that flickers gives one line per goal.
  parked_ = parked_ || gauge;
}

// The level wants the volume nearest the guide arrow's target (or the bike).
void AutoplayLevel::PickGoal(const engine::MotorbikeController& bike) {
  engine::GameObject* next = GoalVolume(bike);
  if (next == goal_.get()) return;
  goal_ = next;
  goalTag_ = next ? next->tag() : "";
  parked_ = false;
  if (!next) return;
  // Place and tag are copied because NoticeGoalTaken needs them after the volume itself may have
  // gone.
  goalAt_ = next->transform()->position();
  const std::string what = goalTag_ == "Customer" ? "the customer" : "the destination";
  Say("riding to " + what + " at " + Place(goalAt_) + ", " +
      std::to_string(static_cast<int>(FlatDistance(goalAt_, bike.transform()->position()))) + " m away");
}

// A volume that goes while the bike waits in it took the bike in: the gauge
// filled and the hand-over began.
void AutoplayLevel::NoticeGoalTaken(const engine::MotorbikeController& bike, bool drivingTest) {
  // goalTag_ tells whether there was a goal, since goal_ may already be empty by now. A goal that
  // still is a parking volume is still waiting.
  if (goalTag_.empty() || (goal_ && IsParkingVolume(*goal_))) return;
  // A volume that goes while the bike is 20 m away is dropped without a line; either way the goal
  // is cleared, so Ride can pick the next one.
  if (FlatDistance(bike.transform()->position(), goalAt_) < kNearTheVolume) {
    if (goalTag_ == "Customer")
      Say("picked up: the customer climbs on");
    else
      Say(drivingTest ? "reached the finish" : "dropped off: the pizza is delivered");
  }
  goal_ = nullptr;
  goalTag_.clear();
  parked_ = false;
}

// Looked up once a scene: the look-up walks every component.
const scenes::GamePlaySceneRefs* AutoplayLevel::SceneRefs() {
  // A failed look-up is not remembered, so it is repeated on each call until the references are
  // found.
  if (!refs_) refs_ = scenes::GamePlaySceneRefs::Find();
  return refs_.get();
}

// The spawner's bike, the one the player chose.
engine::MotorbikeController* AutoplayLevel::PlayerBike(const GamePlayScript& level) {
  const SpawnHandler* spawner = level.spawnhandler.get();
  engine::GameObject* bike = spawner && spawner->taxi ? spawner->taxi.get() : nullptr;
  // Without a spawned bike the scene's own player bike stands in; if that is missing too, the
  // result is null and Ride reports it.
  if (!bike)
    if (const scenes::GamePlaySceneRefs* refs = SceneRefs()) bike = refs->playerBike.get();
  return bike ? bike->GetComponent<engine::MotorbikeController>() : nullptr;
}

std::vector<engine::Vector3> AutoplayLevel::CourseTo(const engine::Vector3& goal) const {
  // Matched by the finish lying within a metre of the goal. An empty result makes the driver plan
  // over the roads instead.
  for (const scenes::DrivingTestLayout& test : city_.drivingTests)
    if (test.IsUsed() && FlatDistance(test.finishPose.position, goal) < 1) return test.course;
  return {};
}

void AutoplayLevel::ReportAwards() {
  // The defaults must be the same as in Play, or a total never stored would look like an award.
  const int coins = engine::PlayerPrefs::GetInt(PrefKeys::kTotalCoins, PrefKeys::kDefaultTotalCoins);
  const int xp = engine::PlayerPrefs::GetInt(PrefKeys::kTotalXP, PrefKeys::kDefaultTotalXP);
  if (coins == coins_ && xp == xp_) return;
  Say("coins " + WithChange(coins, coins_) + " XP " + WithChange(xp, xp_));
  coins_ = coins;
  xp_ = xp;
}

void AutoplayLevel::ReportLog() {
  const int completed = completedLines_->count();
  // Several new lines within one frame give one message. It is only a report: the result comes
  // from the end screens.
  if (completed > completedSaid_) Say("the level says \"Level Completed\"");
  completedSaid_ = completed;
}

}  // namespace app
