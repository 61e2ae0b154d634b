// What a driver sees of the road ahead: the player's bike and the other
// cars the traffic manager keeps, tested against the stretch of its own
// path it could need to stop in. Plain geometry over a short list, so every
// car can look each step without a physics query.
#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

// Something on the road as it stood at the start of this frame.
struct RoadUser {
  const GameObject* object = nullptr;
  Vector3 position{0};
  Vector3 forward{0, 0, 1};  // flat, unit
  float halfLength = 2;
  float halfWidth = 1;
  bool player = false;
};

// A driver's look: the path it will drive from where it is (the first
// point), how far along it to look, and its own size.
struct RoadLook {
  const GameObject* self = nullptr;
  const std::vector<Vector3>* path = nullptr;
  float reach = 20;
  float halfLength = 2;
  float halfWidth = 1;
};

struct RoadBlock {
  float room;  // bumper to bumper along the path; the reach when nothing is there
  const GameObject* what = nullptr;
};

// The nearest user ahead whose body overlaps the lane the path sweeps. The
// player counts unless it stands across the way with this car before its
// nose (then the bike waits); another car only while it goes the same way (a
// car crossing at a junction is past before this one gets there, and two
// that waited for each other would wait for ever).
RoadBlock NearestAhead(const std::vector<RoadUser>& users, const RoadLook& look);

// Whether nobody, going either way, overlaps the lane the path sweeps from
// `behind` metres back of its start to look.reach on: room to pull into.
bool LaneClear(const std::vector<RoadUser>& users, const RoadLook& look, float behind);

// How far past its bumper a car at `speed` must look: the gap it keeps, the
// distance it travels while reacting and its braking distance.
float LookReach(float speed, float gap, float braking);

// The next step's speed: up by `acceleration` towards `cruise`, but never
// more than lets it stop `room` metres on at `braking`, nor more than covers
// room in this one step.
float SafeSpeed(float speed, float cruise, float room, float acceleration, float braking, float seconds);

}  // namespace engine
