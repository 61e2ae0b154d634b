/*
 * Works out sideways offsets on the ground plane, for single lanes and for whole paths. OffsetPath
 * shifts the two ends along their own leg and leaves the inner points to OffsetCorner.
 */
#include "scenes/city/LaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace scenes {

engine::Vector3 RightOf(const engine::Vector3& direction) {
  engine::Vector3 flat(direction.x, 0, direction.z);
  float length = glm::length(flat);
  // Matches FlatDirection's fallback of north, whose right is east.
  if (length <= 0) return {1, 0, 0};
  flat /= length;
  return {flat.z, 0, -flat.x};
}

engine::Vector3 FlatDirection(const engine::Vector3& a, const engine::Vector3& b) {
  engine::Vector3 d(b.x - a.x, 0, b.z - a.z);
  float length = glm::length(d);
  return length > 0 ? d / length : engine::Vector3(0, 0, 1);
}

float LaneOffset(const RoadEdge& edge, int lane) {
  // The clamp needs at least one lane per direction. With a half width of 7 and 3.5 m lanes, lane
  // 0 lies at 5.25 and lane 1 at 1.75.
  int clamped = std::clamp(lane, 0, edge.lanesPerDirection - 1);
  return edge.HalfWidth() - (clamped + 0.5f) * edge.laneWidth;
}

engine::Vector3 OffsetCorner(const engine::Vector3& corner, const engine::Vector3& directionIn,
                             const engine::Vector3& directionOut, float offsetIn, float offsetOut) {
  engine::Vector3 rightIn = RightOf(directionIn), rightOut = RightOf(directionOut);
  // Parallel legs have no single crossing point, so the offsets are averaged; the 0.5 only
  // separates parallel from perpendicular.
  if (std::abs(glm::dot(rightIn, rightOut)) > 0.5f) return corner + rightIn * ((offsetIn + offsetOut) * 0.5f);
  // At a quarter turn the two offset lines cross one offset beside the
  // corner on each leg.
  return corner + rightIn * offsetIn + rightOut * offsetOut;
}

std::vector<engine::Vector3> OffsetPath(const std::vector<engine::Vector3>& path, float offset) {
  std::vector<engine::Vector3> moved;
  const size_t n = path.size();
  if (n < 2) return path;
  moved.push_back(path[0] + RightOf(FlatDirection(path[0], path[1])) * offset);
  for (size_t k = 1; k + 1 < n; ++k)
    moved.push_back(OffsetCorner(path[k], FlatDirection(path[k - 1], path[k]), FlatDirection(path[k], path[k + 1]),
                                 offset, offset));
  moved.push_back(path[n - 1] + RightOf(FlatDirection(path[n - 2], path[n - 1])) * offset);
  return moved;
}

}  // namespace scenes
