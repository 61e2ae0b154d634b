#include "platform/kits/RoadAhead.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A car going within this angle of our way is followed; one across it is not.
constexpr float kSameWayCosine = 0.5f;
constexpr float kReactionSeconds = 0.4f;
constexpr float kSideMargin = 0.25f;

Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0, v.z); }

// Distance along the path to the point beside `at`, when `at` is within
// `width` of the path's centre line; negative when it is behind the start.
struct Along {
  bool beside = false;
  float distance = 0;
  Vector3 direction{0};
};

Along AlongPath(const std::vector<Vector3>& path, const Vector3& at, float width, float reach) {
  Along best;
  float start = 0;
  for (size_t k = 1; k < path.size() && start < reach; ++k) {
    const Vector3 a = Flat(path[k - 1]), leg = Flat(path[k]) - a;
    const float length = glm::length(leg);
    if (length < 1e-4f) continue;
    const Vector3 direction = leg / length;
    const Vector3 offset = Flat(at) - a;
    const float t = glm::dot(offset, direction);
    const float side = std::abs(offset.x * direction.z - offset.z * direction.x);
    // Round a corner the last leg's end and the next leg's start overlap a little.
    if (side < width && t >= -width && t <= length + width && (!best.beside || start + t < best.distance)) {
      best = Along{true, start + t, direction};
    }
    start += length;
  }
  return best;
}
// The path cut off `length` along it.
std::vector<Vector3> Clipped(const std::vector<Vector3>& path, float length) {
  std::vector<Vector3> cut{path.front()};
  for (size_t k = 1; k < path.size() && length > 0; ++k) {
    const float leg = glm::length(path[k] - path[k - 1]);
    cut.push_back(leg <= length ? path[k] : path[k - 1] + (path[k] - path[k - 1]) * (length / leg));
    length -= leg;
  }
  if (cut.size() < 2) cut.push_back(path[1]);
  return cut;
}
}  // namespace

RoadBlock NearestAhead(const std::vector<RoadUser>& users, const RoadLook& look) {
  RoadBlock nearest{look.reach};
  if (!look.path || look.path->size() < 2) return nearest;
  const Vector3 from = Flat(look.path->front());
  for (const RoadUser& user : users) {
    if (user.object == look.self) continue;
    const float bodies = look.halfLength + user.halfLength;
    const Vector3 offset = Flat(user.position) - from;
    if (glm::dot(offset, offset) > (look.reach + bodies) * (look.reach + bodies)) continue;
    const float width = look.halfWidth + user.halfWidth + kSideMargin;
    const Along along = AlongPath(*look.path, user.position, width, look.reach + bodies);
    if (!along.beside || along.distance <= 0) continue;
    if (!user.player && glm::dot(user.forward, along.direction) < kSameWayCosine) continue;
    // A bike waiting across this car's way with the car before its nose
    // waits for the car: both waiting would stand there for ever.
    if (user.player && std::abs(glm::dot(user.forward, along.direction)) < kSameWayCosine &&
        glm::dot(user.forward, from - Flat(user.position)) > 0)
      continue;
    const float room = std::max(0.0f, along.distance - bodies);
    if (room < nearest.room) nearest = RoadBlock{room, user.object};
  }
  return nearest;
}

bool LaneClear(const std::vector<RoadUser>& users, const RoadLook& look, float behind) {
  if (!look.path || look.path->size() < 2) return true;
  std::vector<Vector3> lane = Clipped(*look.path, look.reach);
  const Vector3 way = Flat(lane[1] - lane[0]);
  const float length = glm::length(way);
  if (length > 1e-4f) lane.insert(lane.begin(), lane[0] - way * (behind / length));
  for (const RoadUser& user : users) {
    if (user.object == look.self) continue;
    const float width = look.halfWidth + user.halfWidth + kSideMargin;
    const float bodies = look.halfLength + user.halfLength;
    if (AlongPath(lane, user.position, width, behind + look.reach + bodies).beside) return false;
  }
  return true;
}

float LookReach(float speed, float gap, float braking) {
  const float v = std::max(0.0f, speed);
  return gap + v * kReactionSeconds + (braking > 0 ? v * v / (2 * braking) : 0);
}

float SafeSpeed(float speed, float cruise, float room, float acceleration, float braking, float seconds) {
  if (room <= 0 || cruise <= 0) return 0;
  float next = std::min(cruise, std::max(0.0f, speed) + acceleration * std::max(0.0f, seconds));
  if (braking > 0) next = std::min(next, std::sqrt(2 * braking * room));
  if (seconds > 0) next = std::min(next, room / seconds);
  return next;
}

}  // namespace engine
