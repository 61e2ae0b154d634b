// The autoplay bot on the motorbike: plans a route on the road graph to the
// goal, hands the pilot's throttle, brake and steering to the bike's
// controller every frame, rides round traffic that stands in the way, and
// gets the bike going again when it is stuck (backs off, then the kit's
// reset) or off its wheels (the kit's reset).
#pragma once

#include <string>
#include <vector>

#include "app/AutoplayPilot.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "scenes/city/RoadGraph.h"

namespace engine {
class MotorbikeController;
}

namespace app {

struct AutoplayGoal {
  engine::Vector3 point{0, 0, 0};
  engine::Vector3 heading{0, 0, 0};  // the goal lane's travel direction; zero: either way
  bool keepRight = true;             // false on a course along the middle of the road
  // A lane marked out by hurdles (its centre line): ridden along it, not by
  // the roads, and gently round its corners.
  std::vector<engine::Vector3> course;
};

class AutoplayDriver {
 public:
  // Seconds of game time.
  static constexpr double kStuckAfter = 2;
  static constexpr double kBackOffFor = 1.2;
  static constexpr int kBackOffsBeforeReset = 1;
  static constexpr double kAirborneAfter = 1.5;
  static constexpr float kOffRouteReplan = 6;  // metres
  static constexpr float kGoalMoved = 1;       // metres

  explicit AutoplayDriver(const scenes::RoadGraph& roads) : roads_(roads) {}

  // Rides the bike towards goal for this frame (call once a frame, at game
  // time `now`). True once it stands at the goal.
  bool DriveTo(engine::MotorbikeController& bike, const AutoplayGoal& goal, double now);
  // Lets go of every control (the level is busy with the bike).
  void LetGo(engine::MotorbikeController& bike);

  int resets() const { return resets_; }
  int replans() const { return replans_; }
  int sideSteps() const { return sideSteps_; }
  // Why the last reset happened ("stuck", "off its wheels"), for the log.
  const std::string& lastResetReason() const { return lastResetReason_; }

 private:
  void Replan(const engine::MotorbikeController& bike, const AutoplayGoal& goal);
  bool NeedsReplan(const AutoplayGoal& goal) const;
  BikeState StateOf(const engine::MotorbikeController& bike) const;
  float ClearAlong(const engine::MotorbikeController& bike, const engine::Vector3& direction) const;
  float ClearAhead(const engine::MotorbikeController& bike) const;
  void RideRoundBlocks(const engine::MotorbikeController& bike, float clearAhead, double now);
  // False while the recovery is in charge of the controls.
  bool WatchProgress(engine::MotorbikeController& bike, const PilotCommand& command, double now);
  void Reset(engine::MotorbikeController& bike, const std::string& reason);
  static void Apply(engine::MotorbikeController& bike, const PilotCommand& command);

  const scenes::RoadGraph& roads_;
  AutoplayPilot pilot_;
  AutoplayGoal planned_;
  bool hasPlan_ = false;
  double lastMoving_ = -1;  // game time the bike last made way (or was let go)
  double lastGrounded_ = -1;
  double backOffUntil_ = -1;
  float backOffSteer_ = 0;
  int backOffs_ = 0;
  int resets_ = 0;
  int replans_ = 0;
  int sideSteps_ = 0;
  double blockedSince_ = -1;
  std::string lastResetReason_;
};

}  // namespace app
