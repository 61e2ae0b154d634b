// Boxes of the city, in metres: x runs east, z north, y up; street level
// is y = 0.
#pragma once

#include "platform/engine/Math.h"

namespace scenes {

// An axis-aligned box by its centre and full size: buildings, road surfaces,
// trigger volumes.
struct CityBox {
  engine::Vector3 center{0, 0, 0};
  engine::Vector3 size{0, 0, 0};

  static CityBox FromMinMax(const engine::Vector3& min, const engine::Vector3& max);
  // A box standing on the ground (y = 0) with the given footprint centre.
  static CityBox OnGround(float x, float z, const engine::Vector3& size);

  engine::Vector3 Min() const { return center - size * 0.5f; }
  engine::Vector3 Max() const { return center + size * 0.5f; }
  // Shared volume of some thickness; boxes that only touch do not overlap.
  bool Overlaps(const CityBox& other) const;
  bool Contains(const engine::Vector3& point) const;
  bool Contains(const CityBox& other) const;
  // Grown by `margin` on the ground plane (x and z), as high as before.
  CityBox GrownFlat(float margin) const;
  // Distance on the ground plane from point to the box's footprint (0 inside).
  float FlatDistance(const engine::Vector3& point) const;

  bool operator==(const CityBox&) const = default;
};

}  // namespace scenes
