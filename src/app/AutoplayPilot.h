// The autoplay bot's hands: follows a route of ground points with pure
// pursuit (steering at a point a speed-dependent distance ahead), slows for
// corners and for anything in the way, and stops at the route's end, backing
// up a little when it rolled past.
#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace app {

// What the pilot sees of the bike; directions flat, speed along forward.
struct BikeState {
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 forward{0, 0, 1};
  float speed = 0;
};

// The kit's three controls.
struct PilotCommand {
  bool throttle = false;
  bool brake = false;
  float steer = 0;  // -1 full left .. 1 full right
  bool operator==(const PilotCommand&) const = default;
};

struct PilotTuning {
  float topSpeed = 16;             // m/s, the bike's
  float handling = 70;             // degrees of yaw per second at full steering
  float steerFullSpeed = 4;        // m/s: slower, the steering bites less
  float lookaheadMin = 4;          // metres
  float lookaheadPerSpeed = 0.5f;  // metres more per m/s
  float lookaheadMax = 12;
  float plannedBraking = 5;    // m/s² the speed plan counts on (the brake gives more)
  float arrivalRadius = 1.2f;  // metres from the end that count as there
  float followGap = 4;         // metres kept to whatever is in the way
  float cornerShare = 1;       // of CornerSpeed: less in a lane marked out by hurdles
};

class AutoplayPilot {
 public:
  AutoplayPilot() = default;
  AutoplayPilot(std::vector<engine::Vector3> route, PilotTuning tuning);

  // The controls for this frame; moves the progress along the route.
  // `clearAhead`: metres free in front of the bike (obstacles), or more.
  PilotCommand Drive(const BikeState& bike, float clearAhead = 1e9f);

  // Rides `metres` to the right of the route (negative: left) until the bike
  // is `forMetres` further along it: round something standing in the way.
  void SideStep(float metres, float forMetres);
  bool SideStepping() const { return progress_ < sideStepUntil_; }
  // Where the pilot steered at, at the last Drive.
  const engine::Vector3& aim() const { return aim_; }

  bool empty() const { return route_.size() < 2; }
  bool Arrived(const BikeState& bike) const;
  // Metres along the route from the bike's nearest point to the end.
  float Remaining() const { return total_ - progress_; }
  // Metres from the bike to the route at the last Drive.
  float OffRoute() const { return offRoute_; }
  const std::vector<engine::Vector3>& route() const { return route_; }

  // --- The rules, on their own ------------------------------------------
  // Slowest speed the bike needs for a bend of `turnDegrees` (0 straight on).
  static float CornerSpeed(float turnDegrees, float topSpeed);
  // Fastest speed from which `deceleration` still stops within `distance`
  // at `finalSpeed`.
  static float SpeedToReach(float distance, float deceleration, float finalSpeed = 0);
  // Steering that turns the bike onto `aim` along a circle (pure pursuit).
  static float PursuitSteer(const BikeState& bike, const engine::Vector3& aim, const PilotTuning& tuning);
  // Throttle, brake or coast towards targetSpeed.
  static PilotCommand HoldSpeed(float speed, float targetSpeed);

 private:
  void Advance(const engine::Vector3& position);
  engine::Vector3 PointAt(float distance) const;
  float BendSpeed(float turnDegrees) const;  // CornerSpeed, tuned
  float SpeedLimit(const BikeState& bike, float clearAhead) const;
  float GoalBehind(const BikeState& bike) const;

  std::vector<engine::Vector3> route_;
  std::vector<float> along_;  // metres from the start to each point
  PilotTuning tuning_;
  float total_ = 0;
  float progress_ = 0;
  size_t segment_ = 0;
  float offRoute_ = 0;
  float sideStep_ = 0;
  float sideStepUntil_ = -1;
  engine::Vector3 aim_{0, 0, 0};
};

}  // namespace app
