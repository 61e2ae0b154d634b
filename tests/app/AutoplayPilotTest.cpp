// The bot's pilot: its speed rules, pure-pursuit steering and speed holding,
// and a ride on a bike that follows the kit's drive rules, round a corner to
// a stop at the route's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AutoplayPilot.h"

namespace {

using app::AutoplayPilot;
using app::BikeState;
using app::PilotCommand;
using app::PilotTuning;
using engine::Vector3;

TEST(AutoplayPilotTest, CornerSpeedFallsWithTheBendAndNeverPassesTheBikesTopSpeed) {
  EXPECT_FLOAT_EQ(AutoplayPilot::CornerSpeed(0, 16), 16);
  EXPECT_FLOAT_EQ(AutoplayPilot::CornerSpeed(5, 16), 16) << "a kink is no bend";
  EXPECT_FLOAT_EQ(AutoplayPilot::CornerSpeed(90, 16), 5.5f);
  EXPECT_FLOAT_EQ(AutoplayPilot::CornerSpeed(-90, 16), 5.5f) << "left or right alike";
  EXPECT_FLOAT_EQ(AutoplayPilot::CornerSpeed(180, 16), 3);
  EXPECT_FLOAT_EQ(AutoplayPilot::CornerSpeed(20, 8), 8) << "a slow bike takes a mild bend at its top speed";
  // Starts above any possible speed so that the first bend passes. A top speed of 30 leaves more
  // of the curve uncapped than 16 would. Equal neighbours are allowed.
  float last = 1e9f;
  for (float turn = 10; turn <= 180; turn += 10) {
    const float speed = AutoplayPilot::CornerSpeed(turn, 30);
    EXPECT_LE(speed, last) << turn;
    last = speed;
  }
}

// The arguments are distance, deceleration and final speed, and the result is the root of final^2
// + 2 a d. The last case gives sqrt(9 + 2 * 1 * 8) = 5. A negative distance has to count as 0:
// with -3, 5 and 4 the root would be taken of 16 - 30.
TEST(AutoplayPilotTest, SpeedToReachIsTheSpeedThatBrakingStopsJustInTime) {
  EXPECT_FLOAT_EQ(AutoplayPilot::SpeedToReach(10, 5), 10);  // v^2 = 2 a d
  EXPECT_FLOAT_EQ(AutoplayPilot::SpeedToReach(0, 5, 4), 4);
  EXPECT_FLOAT_EQ(AutoplayPilot::SpeedToReach(-3, 5, 4), 4) << "already past: only the final speed";
  EXPECT_FLOAT_EQ(AutoplayPilot::SpeedToReach(8, 1, 3), 5);
}

TEST(AutoplayPilotTest, PursuitSteeringAsksTheKitForTheYawOfTheCircleThroughTheAim) {
  PilotTuning tuning;  // 70 degrees a second at full steering, full bite from 4 m/s
  const BikeState northAt8{{0, 0, 0}, {0, 0, 1}, 8};
  EXPECT_FLOAT_EQ(AutoplayPilot::PursuitSteer(northAt8, {0, 0, 10}, tuning), 0);
  // Aim 1 m right, 10 m on: curvature 2 x / d^2; the kit turns steer * handling.
  const float curvature = 2 * 1.0f / 101;
  // 2 / 101 = 0.0198 per metre, at 8 m/s a yaw of 0.158 rad/s or 9.08 degrees a second, and
  // divided by 70 a steer of about 0.13.
  const float expected = glm::degrees(8 * curvature) / 70;
  EXPECT_NEAR(AutoplayPilot::PursuitSteer(northAt8, {1, 0, 10}, tuning), expected, 1e-5f);
  EXPECT_NEAR(AutoplayPilot::PursuitSteer(northAt8, {-1, 0, 10}, tuning), -expected, 1e-5f);
  // The circle alone would ask for only 0.9 here (4 / 29 per metre at 8 m/s is 63 degrees a
  // second), so an aim behind the bike needs its own rule to get full lock.
  EXPECT_FLOAT_EQ(AutoplayPilot::PursuitSteer(northAt8, {2, 0, -5}, tuning), 1) << "behind on the right: full lock";
  EXPECT_FLOAT_EQ(AutoplayPilot::PursuitSteer(northAt8, {-2, 0, -5}, tuning), -1);
  // 10 / 26 per metre at 8 m/s is 176 degrees a second, 2.5 times what full steering gives.
  EXPECT_FLOAT_EQ(AutoplayPilot::PursuitSteer(northAt8, {5, 0, 1}, tuning), 1) << "tight: clamped";
  // Slow, the steering bites less, so the pilot asks for more of it.
  const BikeState northAt2{{0, 0, 0}, {0, 0, 1}, 2};
  // At 2 m/s the bite is 2 / 4 = 0.5, so the steer is 0.065, twice what the same yaw would need at
  // full bite.
  EXPECT_NEAR(AutoplayPilot::PursuitSteer(northAt2, {1, 0, 10}, tuning), glm::degrees(2 * curvature) / (70 * 0.5f),
              1e-5f);
  const BikeState east{{5, 0, 5}, {1, 0, 0}, 8};
  EXPECT_GT(AutoplayPilot::PursuitSteer(east, {15, 0, 3}, tuning), 0) << "south of an eastbound bike is its right";
}

TEST(AutoplayPilotTest, HoldSpeedThrottlesBelowBrakesWellAboveCoastsBetweenAndNeverBrakesAtAStandstill) {
  struct Case {
    float speed, target;
    PilotCommand expected;
  };
  const PilotCommand throttle{true, false, 0}, brake{false, true, 0}, coast{};
  // The fields are throttle, brake and steer. The coasting band around the target keeps the bike
  // from switching between throttle and brake. Near a standstill the brake must be off, since it
  // would roll the bike backwards, and a bike already rolling back is stopped with the throttle.
  for (const Case& c : std::vector<Case>{{5, 10, throttle},
                                         {9.8f, 10, coast},
                                         {10.5f, 10, coast},
                                         {11, 10, brake},
                                         {3, 0, brake},
                                         {0, 0, coast},
                                         {0.2f, 0, coast},
                                         {-1, 0, throttle},
                                         {-2, 5, throttle}})
    EXPECT_EQ(AutoplayPilot::HoldSpeed(c.speed, c.target), c.expected) << c.speed << " -> " << c.target;
}

// A bike that follows the kit's drive rules (throttle, brake, coasting,
// rolling back, yaw that bites from 4 m/s), integrated at 50 steps a second.
struct RuleBike {
  BikeState state;
  // Kept beside state.forward, which Step works out from it; changing only one of them would leave
  // the two apart until the next step.
  float heading = 0;  // degrees, 0 north, 90 east
  void Step(const PilotCommand& c, const PilotTuning& t, float dt) {
    float& v = state.speed;
    float a;
    // Above 0.05 m/s the brake slows by at most 14 m/s^2, and v / dt keeps it from overshooting:
    // from 0.2 m/s at 0.02 s it takes 10 m/s^2 and ends at exactly 0. Below that the same brake
    // pulls the bike back towards -4 m/s, at no more than 2.5 m/s^2. Coasting is capped by v / dt
    // as well, so it ends at rest.
    if (c.brake)
      a = v > 0.05f ? -std::min(14.0f, v / dt) : std::clamp((-4 - v) / dt, -2.5f, 2.5f);
    else if (c.throttle)
      a = std::clamp((t.topSpeed - v) / dt, -14.0f, 5.0f);
    else
      a = std::abs(v) <= 0.05f ? -v / dt : (v > 0 ? -1.0f : 1.0f) * std::min(1.5f, std::abs(v) / dt);
    // The speed changes first, and the yaw and the position then use the new value.
    v += a * dt;
    const float bite = std::clamp(std::abs(v) / t.steerFullSpeed, 0.0f, 1.0f);
    // Rolling backwards turns the heading the other way for the same steer, and at a standstill
    // the bite is 0, so the bike cannot turn on the spot.
    heading += c.steer * t.handling * bite * (v < 0 ? -1.0f : 1.0f) * dt;
    state.forward = {std::sin(glm::radians(heading)), 0, std::cos(glm::radians(heading))};
    state.position += state.forward * v * dt;
  }
};

// Shortest distance to the route's stretches, not to their endless lines: t is clamped to the
// ends. For (3, 0, 90) and the route of the next test, the first stretch ends 10.4 m away and the
// second passes at 10 m, so 10 is returned. Neighbouring points must differ, or the division is by
// zero.
float DistanceToRoute(const std::vector<Vector3>& route, const Vector3& p) {
  float best = 1e9f;
  for (size_t k = 0; k + 1 < route.size(); ++k) {
    const Vector3 a = route[k], ab = route[k + 1] - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    best = std::min(best, glm::length(p - (a + ab * t)));
  }
  return best;
}

TEST(AutoplayPilotTest, RidesRoundAQuarterTurnCloseToTheRouteAndStopsAtItsEnd) {
  const std::vector<Vector3> route{{0, 0, 0}, {0, 0, 80}, {60, 0, 80}};
  PilotTuning tuning;
  AutoplayPilot pilot(route, tuning);
  RuleBike bike;
  // atTheCorner starts huge, so a bike that never comes within 8 m of the corner fails the check
  // on it.
  float fastest = 0, widest = 0, atTheCorner = 1e9f;
  int frame = 0;
  // Arriving is not enough, the bike must also have stopped. At 50 steps a second the limit is 60
  // s, so a pilot that never settles fails the test and does not hang it.
  for (; frame < 50 * 60 && !(pilot.Arrived(bike.state) && std::abs(bike.state.speed) < 0.1f); ++frame) {
    bike.Step(pilot.Drive(bike.state), tuning, 0.02f);
    fastest = std::max(fastest, bike.state.speed);
    widest = std::max(widest, DistanceToRoute(route, bike.state.position));
    if (glm::length(bike.state.position - route[1]) < 8) atTheCorner = std::min(atTheCorner, bike.state.speed);
  }
  ASSERT_LT(frame, 50 * 60) << "never stopped; ended at " << bike.state.position.x << ", " << bike.state.position.z;
  EXPECT_LE(glm::length(bike.state.position - route.back()), tuning.arrivalRadius);
  EXPECT_GT(fastest, 12) << "it gets going on the straight";
  EXPECT_LE(fastest, tuning.topSpeed + 0.01f);
  EXPECT_LT(atTheCorner, 8) << "and slows for the corner";
  EXPECT_LT(widest, 2.5f) << "within the lane's reach of the route";
  EXPECT_LT(frame, 50 * 20) << "140 m in under 20 s";
}

// The route ends at z = 20. 3 m past it the pilot has to come back, while 0.5 m past counts as
// there.
TEST(AutoplayPilotTest, RolledPastTheEndItBacksUpStraightAndStandsStillThere) {
  AutoplayPilot pilot({{0, 0, 0}, {0, 0, 20}}, PilotTuning{});
  const PilotCommand back = pilot.Drive({{0, 0, 23}, {0, 0, 1}, 0});
  EXPECT_TRUE(back.brake) << "from a standstill the brake rolls the bike back";
  EXPECT_FALSE(back.throttle);
  EXPECT_EQ(back.steer, 0);
  // More brake would only add backward speed, which the throttle has to take off again at the end.
  EXPECT_FALSE(pilot.Drive({{0, 0, 23}, {0, 0, 1}, -2}).brake) << "rolling back fast enough already";
  EXPECT_EQ(pilot.Drive({{0, 0, 20.5f}, {0, 0, 1}, 0}), PilotCommand{}) << "there: hands off";
  EXPECT_TRUE(pilot.Drive({{0, 0, 20.5f}, {0, 0, 1}, -1}).throttle) << "there, still rolling back: stop it";
}

TEST(AutoplayPilotTest, SomethingInTheWaySlowsTheBikeToStopAGapShortOfIt) {
  AutoplayPilot pilot({{0, 0, 0}, {0, 0, 200}}, PilotTuning{});
  const BikeState cruising{{0, 0, 10}, {0, 0, 1}, 12};
  EXPECT_TRUE(pilot.Drive(cruising).throttle) << "a clear road";
  // The second argument is the free distance ahead; left out, the road counts as clear. Stopping
  // from 12 m/s within 6 m takes 144 / 12 = 12 m/s^2, before any gap is kept.
  EXPECT_TRUE(pilot.Drive(cruising, 6).brake) << "a car 6 m ahead";
  EXPECT_FALSE(pilot.Drive({{0, 0, 10}, {0, 0, 1}, 0}, 3).throttle) << "standing, the car 3 m ahead";
}

TEST(AutoplayPilotTest, ASideStepSteersALaneOverForItsStretchThenBackOntoTheRoute) {
  AutoplayPilot pilot({{0, 0, 0}, {0, 0, 200}}, PilotTuning{});
  const BikeState onTheRoute{{0, 0, 10}, {0, 0, 1}, 8};
  EXPECT_NEAR(pilot.Drive(onTheRoute).steer, 0, 1e-4f);
  // A negative offset is to the left of the route, and the second number is the length of the
  // stretch. From z = 10, the bike at z = 20 is still within it and at z = 40 is past it.
  pilot.SideStep(-3.2f, 25);
  EXPECT_TRUE(pilot.SideStepping());
  EXPECT_LT(pilot.Drive(onTheRoute).steer, -0.1f) << "north-bound, the left is west";
  EXPECT_NEAR(pilot.aim().x, -3.2f, 1e-4f);
  const BikeState alongside{{-3.2f, 0, 20}, {0, 0, 1}, 8};
  EXPECT_NEAR(pilot.Drive(alongside).steer, 0, 1e-4f) << "riding the side lane straight on";
  const BikeState past{{-3.2f, 0, 40}, {0, 0, 1}, 8};
  EXPECT_GT(pilot.Drive(past).steer, 0.1f) << "past the stretch: back to the route";
  // Asked after Drive, since the pilot learns the bike's position only from the state passed
  // there.
  EXPECT_FALSE(pilot.SideStepping());
}

TEST(AutoplayPilotTest, AHurdleLaneTakesItsBendsSlowerButItsStraightsAtFullSpeed) {
  PilotTuning lane;
  // Scales the speed allowed in a bend: 0.6 of the 5.5 m/s for a quarter turn is 3.3 m/s. The
  // straight at 14 m/s still gets throttle, so the share does not lower the top speed.
  lane.cornerShare = 0.6f;
  const std::vector<Vector3> bend{{0, 0, 0}, {0, 0, 30}, {30, 0, 30}};
  const BikeState atTheBend{{0, 0, 29.5f}, {0, 0, 1}, 5.5f};
  EXPECT_FALSE(AutoplayPilot(bend, PilotTuning{}).Drive(atTheBend).brake) << "5.5 m/s takes a town corner";
  EXPECT_TRUE(AutoplayPilot(bend, lane).Drive(atTheBend).brake) << "but is too fast for the lane";
  const BikeState straight{{0, 0, 0}, {0, 0, 1}, 14};
  EXPECT_TRUE(AutoplayPilot({{0, 0, 0}, {0, 0, 300}}, lane).Drive(straight).throttle);
}

}  // namespace
