/*
 * Does the arithmetic for axis-aligned boxes kept as centre and full size, one axis at a time.
 * Containment counts the faces as inside, whereas overlap needs shared depth on all three axes.
 */
#include "scenes/city/CityBox.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {
// Shapes that merely meet along a face must not count as overlapping, even
// after the rounding of float arithmetic.
constexpr float kTouchTolerance = 1e-3f;
}  // namespace

CityBox CityBox::FromMinMax(const engine::Vector3& min, const engine::Vector3& max) {
  return {(min + max) * 0.5f, max - min};
}

CityBox CityBox::OnGround(float x, float z, const engine::Vector3& size) { return {{x, size.y * 0.5f, z}, size}; }

bool CityBox::Overlaps(const CityBox& other) const {
  for (int axis = 0; axis < 3; ++axis) {
    // Two 2 m cubes give a reach of 1.999 m: with centres 2 m apart they only touch, at 1.9 m they
    // overlap.
    float reach = (size[axis] + other.size[axis]) * 0.5f - kTouchTolerance;
    if (std::abs(center[axis] - other.center[axis]) >= reach) return false;
  }
  return true;
}

bool CityBox::Contains(const engine::Vector3& point) const {
  const engine::Vector3 min = Min(), max = Max();
  for (int axis = 0; axis < 3; ++axis)
    if (point[axis] < min[axis] || point[axis] > max[axis]) return false;
  return true;
}

bool CityBox::Contains(const CityBox& other) const { return Contains(other.Min()) && Contains(other.Max()); }

CityBox CityBox::GrownFlat(float margin) const { return {center, size + engine::Vector3(2 * margin, 0, 2 * margin)}; }

float CityBox::FlatDistance(const engine::Vector3& point) const {
  // Clamping leaves 0 on an axis where the point lies within the box's span. For a 10 by 10
  // footprint at the origin, (8, 0, 9) is 3 and 4 outside, so 5 away.
  float dx = std::max(0.0f, std::abs(point.x - center.x) - size.x * 0.5f);
  float dz = std::max(0.0f, std::abs(point.z - center.z) - size.z * 0.5f);
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace scenes
