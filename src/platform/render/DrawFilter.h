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

// The clip-space change that stretches the rows first .. first + count - 1
// (from the bottom) of a picture height rows tall over the whole view: drawn
// with a viewport of just those rows, a picture can be redrawn a band at a time.
Matrix4 ScreenRows(int first, int count, int height);

class DrawFilter {
 public:
  // A camera's pass into a picture heightPixels tall; band narrows the view
  // to some of its rows (see ScreenRows).
  static DrawFilter ForCamera(const ViewVolume& eye, uint32_t layers, float heightPixels,
                              const Matrix4& band = Matrix4(1));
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
