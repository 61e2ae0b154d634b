// Where a bike or a figure stands and which way it faces.
#pragma once

#include "platform/engine/Math.h"

namespace scenes {

// A position at street level and a heading about the vertical axis in
// degrees: 0 faces north (+z), 90 east (+x). City poses face along a road,
// so their headings are multiples of 90.
struct CityPose {
  engine::Vector3 position{0, 0, 0};
  float yawDegrees = 0;

  // Facing along `direction` (its height is ignored).
  static CityPose Facing(const engine::Vector3& position, const engine::Vector3& direction);

  engine::Vector3 Forward() const;
  engine::Vector3 Right() const;
  engine::Quaternion Rotation() const;

  bool operator==(const CityPose&) const = default;
};

}  // namespace scenes
