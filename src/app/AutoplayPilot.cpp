/*
 * Turns a route of points into throttle, brake and steering. Each Drive first lets Advance project
 * the bike onto the route, which sets segment_, progress_ and offRoute_; the speed limit and the
 * aim point are then read from that progress. SpeedLimit takes the lowest of several limits,
 * HoldSpeed turns it into on/off controls, and PursuitSteer bends the bike towards aim_. Route
 * lengths are measured flat, without height, and along_ holds them summed up from the start.
 */
#include "app/AutoplayPilot.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

using engine::Vector3;

constexpr size_t kSearchWindow = 4;   // segments ahead in which the bike may have got on
constexpr float kCornerHorizon = 80;  // metres ahead whose bends already count
constexpr float kStraight = 10;       // degrees: less is no bend
constexpr float kQuarterTurnSpeed = 5.5f;
constexpr float kTurnRoundSpeed = 3;  // m/s for a bend back on itself
constexpr float kFastBend = 14;       // m/s at the mildest bend that counts
constexpr float kStill = 0.3f;        // m/s: slower counts as standing
constexpr float kSpeedBand = 0.3f;    // throttle below target - band
constexpr float kBrakeBand = 0.7f;    // brake above target + band
constexpr float kBackUpReach = 6;     // metres: a goal this close behind is reached backwards
constexpr float kBackUpSpeed = 1.5f;
constexpr float kBackUpLane = 2;  // metres sideways at most

float FlatLength(const Vector3& v) { return std::hypot(v.x, v.z); }
Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }
// With z forward, x is to the right: (0, 0, 1) gives (1, 0, 0).
Vector3 RightOf(const Vector3& forward) { return {forward.z, 0, -forward.x}; }

// Degrees between two flat directions, 0 .. 180.
float TurnBetween(const Vector3& in, const Vector3& out) {
  const float a = FlatLength(in), b = FlatLength(out);
  if (a <= 0 || b <= 0) return 0;
  // Rounding can push the cosine just past 1, where acos gives NaN; the clamp prevents that.
  const float cosine = std::clamp((in.x * out.x + in.z * out.z) / (a * b), -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

}  // namespace

AutoplayPilot::AutoplayPilot(std::vector<Vector3> route, PilotTuning tuning)
    : route_(std::move(route)), tuning_(tuning) {
  // Legs of 3 m and 4 m give along_ 0, 3, 7 and a total of 7. The aim starts at the second point
  // so that it can be asked for before the first Drive.
  along_.assign(route_.size(), 0.0f);
  for (size_t k = 1; k < route_.size(); ++k) along_[k] = along_[k - 1] + FlatLength(route_[k] - route_[k - 1]);
  total_ = along_.empty() ? 0 : along_.back();
  if (route_.size() > 1) aim_ = route_[1];
}

// Two straight lines that meet at 90 degrees: 45 degrees gives 14 - 8.5 * 35 / 80, about 10.3 m/s,
// 90 gives 5.5 and 135 gives 4.25. Top speed caps them all.
float AutoplayPilot::CornerSpeed(float turnDegrees, float topSpeed) {
  const float turn = std::clamp(std::abs(turnDegrees), 0.0f, 180.0f);
  if (turn < kStraight) return topSpeed;
  const float speed = turn <= 90 ? kFastBend + (kQuarterTurnSpeed - kFastBend) * (turn - kStraight) / (90 - kStraight)
                                 : kQuarterTurnSpeed + (kTurnRoundSpeed - kQuarterTurnSpeed) * (turn - 90) / 90;
  return std::min(speed, topSpeed);
}

// The highest speed from which steady braking still gets down to finalSpeed in the distance left:
// 10 m at 4 m/s² down to 5.5 m/s allows 10.5 m/s. A negative distance counts as none and gives
// finalSpeed.
float AutoplayPilot::SpeedToReach(float distance, float deceleration, float finalSpeed) {
  return std::sqrt(finalSpeed * finalSpeed + 2 * std::max(0.0f, deceleration) * std::max(0.0f, distance));
}

float AutoplayPilot::PursuitSteer(const BikeState& bike, const Vector3& aim, const PilotTuning& tuning) {
  const Vector3 to = Flat(aim - bike.position);
  const float distance = FlatLength(to);
  if (distance < 0.01f || tuning.handling <= 0) return 0;
  const Vector3 forward = Flat(bike.forward), right = RightOf(forward);
  const float angle = std::atan2(glm::dot(to, right), glm::dot(to, forward));  // + aim on the right
  // For an aim beside or behind the bike the arc no longer helps, so the bars go to full lock on
  // its side.
  if (std::abs(angle) >= glm::half_pi<float>()) return angle > 0 ? 1.0f : -1.0f;
  // The circle through the bike and the aim, tangent to the bike's heading.
  const float curvature = 2 * std::sin(angle) / distance;
  // The floors under speed and bite keep the division below from reaching zero at a standstill.
  const float speed = std::max(std::abs(bike.speed), 0.1f);
  const float bite = tuning.steerFullSpeed > 0 ? std::clamp(speed / tuning.steerFullSpeed, 0.05f, 1.0f) : 1.0f;
  const float yawDegrees = glm::degrees(speed * curvature);
  // The share of full bars that yields the wanted turn rate. An aim 10 m off and 30 degrees to the
  // right gives curvature 0.1; at 5 m/s that is 28.6 degrees a second, and with handling 60 and
  // steerFullSpeed 10 the result is about 0.95.
  return std::clamp(yawDegrees / (tuning.handling * bite), -1.0f, 1.0f);
}

PilotCommand AutoplayPilot::HoldSpeed(float speed, float targetSpeed) {
  PilotCommand command;
  if (targetSpeed < kStill) {
    // Braking at a standstill would roll the bike back; throttle stops a roll back.
    command.brake = speed > kStill;
    command.throttle = speed < -kStill;
    return command;
  }
  // Between the bands the bike coasts, which keeps throttle and brake from alternating: for a
  // target of 5 m/s, throttle below 4.7 and brake above 5.7.
  if (speed < targetSpeed - kSpeedBand)
    command.throttle = true;
  else if (speed > targetSpeed + kBrakeBand && speed > kStill)
    command.brake = true;
  return command;
}

bool AutoplayPilot::Arrived(const BikeState& bike) const {
  return !empty() && FlatLength(route_.back() - bike.position) <= tuning_.arrivalRadius;
}

// Needs at least two points, as size() - 2 is unsigned. Searching only forwards from segment_, and
// only a few segments, keeps progress from jumping to a later stretch that passes close by.
void AutoplayPilot::Advance(const Vector3& position) {
  float best = 1e30f;
  const size_t last = std::min(segment_ + kSearchWindow, route_.size() - 2);
  for (size_t k = segment_; k <= last; ++k) {
    const Vector3 a = Flat(route_[k]), ab = Flat(route_[k + 1]) - a;
    const float lengthSquared = glm::dot(ab, ab);
    // The nearest point's share of the segment, held to its ends; a segment of no length counts as
    // its start.
    const float t = lengthSquared > 0 ? std::clamp(glm::dot(Flat(position) - a, ab) / lengthSquared, 0.0f, 1.0f) : 0;
    const float distance = FlatLength(Flat(position) - (a + ab * t));
    if (distance < best) {
      best = distance;
      segment_ = k;
      progress_ = along_[k] + t * std::sqrt(lengthSquared);
    }
  }
  offRoute_ = best;
}

Vector3 AutoplayPilot::PointAt(float distance) const {
  if (distance >= total_) return route_.back();
  if (distance <= 0) return route_.front();
  // The last point not beyond the distance: with along_ 0, 3, 7 and distance 5, k is 1 and t is
  // 0.5. The checks above guarantee that k + 1 exists.
  const size_t k = std::upper_bound(along_.begin(), along_.end(), distance) - along_.begin() - 1;
  const float length = along_[k + 1] - along_[k];
  const float t = length > 0 ? (distance - along_[k]) / length : 0;
  return route_[k] + (route_[k + 1] - route_[k]) * t;
}

float AutoplayPilot::BendSpeed(float turnDegrees) const {
  const float speed = CornerSpeed(turnDegrees, tuning_.topSpeed);
  // The share applies only where the bend already slows the bike, so straights keep top speed.
  // With a share of 0.6 a quarter turn drops from 5.5 to 3.3 m/s.
  return speed < tuning_.topSpeed ? speed * tuning_.cornerShare : speed;
}

// Each bend within the horizon allows the speed from which the bike can still brake down to it, so
// a sharp bend far off may limit less than a mild one close by.
float AutoplayPilot::SpeedLimit(const BikeState& bike, float clearAhead) const {
  float limit = tuning_.topSpeed;
  for (size_t k = segment_ + 1; k + 1 < route_.size(); ++k) {
    const float ahead = along_[k] - progress_;
    if (ahead > kCornerHorizon) break;
    const float bend = BendSpeed(TurnBetween(route_[k] - route_[k - 1], route_[k + 1] - route_[k]));
    limit = std::min(limit, SpeedToReach(ahead, tuning_.plannedBraking, bend));
  }
  const float lookahead = std::min(tuning_.lookaheadMin, Remaining());
  // Counts the turn from the bike's own heading to the route just ahead, so a bike facing the
  // wrong way turns slowly even on a straight.
  limit = std::min(limit, BendSpeed(TurnBetween(bike.forward, PointAt(progress_ + lookahead) - bike.position)));
  // Planned for half an arrival radius before the end and with only 80% of the braking, which
  // leaves a margin for stopping.
  limit = std::min(limit, SpeedToReach(Remaining() - tuning_.arrivalRadius * 0.5f, tuning_.plannedBraking * 0.8f));
  return std::min(limit, SpeedToReach(clearAhead - tuning_.followGap, tuning_.plannedBraking));
}

// Metres to back up, or 0 when backing up does not fit: a goal 4 m behind and 1 m across gives 4,
// but 3 m across gives 0 and the bike rides round to it.
float AutoplayPilot::GoalBehind(const BikeState& bike) const {
  const Vector3 to = Flat(route_.back() - bike.position), forward = Flat(bike.forward);
  const float ahead = glm::dot(to, forward), across = std::abs(glm::dot(to, RightOf(forward)));
  return ahead < 0 && -ahead <= kBackUpReach && across <= kBackUpLane ? -ahead : 0.0f;
}

void AutoplayPilot::SideStep(float metres, float forMetres) {
  sideStep_ = metres;
  // The end is a distance along the route, not a time, so a bike held up beside an obstacle does
  // not use up its side step.
  sideStepUntil_ = progress_ + forMetres;
}

PilotCommand AutoplayPilot::Drive(const BikeState& bike, float clearAhead) {
  if (empty()) return {};
  // Comes first, since the aim, the side step and the speed limit all read the progress it sets.
  Advance(bike.position);
  if (Arrived(bike)) return HoldSpeed(bike.speed, 0);
  if (GoalBehind(bike) > 0) {
    // Rolled past: back up straight (braking from a standstill rolls back).
    PilotCommand command;
    command.brake = bike.speed > -kBackUpSpeed;
    return command;
  }
  const float lookahead = std::clamp(tuning_.lookaheadMin + tuning_.lookaheadPerSpeed * std::abs(bike.speed),
                                     tuning_.lookaheadMin, tuning_.lookaheadMax);
  aim_ = PointAt(progress_ + lookahead);
  if (SideStepping()) {
    // The route's direction is taken over 2 m around the aim point, then the aim is moved at right
    // angles to it; positive values go right.
    const Vector3 along = Flat(PointAt(progress_ + lookahead + 1) - PointAt(progress_ + lookahead - 1));
    const float length = FlatLength(along);
    if (length > 0) aim_ += RightOf(along / length) * sideStep_;
  }
  PilotCommand command = HoldSpeed(bike.speed, SpeedLimit(bike, clearAhead));
  command.steer = PursuitSteer(bike, aim_, tuning_);
  return command;
}

}  // namespace app
