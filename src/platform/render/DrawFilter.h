// Which placed meshes one pass draws: inside its frustum, on a layer its
// camera sees, and big enough to matter there (under a pixel on screen, or
// under a texel of the shadow map, an object only costs vertices). Things
// lying flat on the ground (roads, kerbs, lawns) cast no shadow worth the
// shadow map's fill.
#pragma once

#include <cstdint>

#include "platform/render/Frustum.h"
#include "platform/render/LightSpace.h"
#include "platform/render/ViewVolume.h"

namespace engine {

class DrawFilter {
 public:
  // A camera's pass into a picture heightPixels tall.
  static DrawFilter ForCamera(const ViewVolume& eye, uint32_t layers, float heightPixels);
  // The shadow caster pass into a mapSize map, for a camera seeing layers
  // (what it cannot see casts no shadow either).
  static DrawFilter ForLight(const LightSpace& light, int mapSize, uint32_t layers);

  bool Keeps(const BoundingSphere& bounds, int layer) const;

 private:
  explicit DrawFilter(const Matrix4& viewProjection) : frustum_(viewProjection) {}

  Frustum frustum_;
  uint32_t layers_ = 0xffffffffu;
  Vector3 eye_{0, 0, 0};
  float reachPerMetre_ = 0;  // how far away a sphere of radius 1 still fills the smallest size; 0: no limit
  float smallestRadius_ = 0;
  float lowestTop_ = -1e30f;  // shapes whose top stays below this are left out
};

}  // namespace engine
