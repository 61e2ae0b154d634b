#include "platform/render/DrawFilter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A sphere smaller across than this many pixels (or texels) is left out.
constexpr float kSmallestPixels = 1.5f;
// The ground is at height 0; a caster no taller than this only shades the
// ground under itself.
constexpr float kLowestCasterTop = 0.4f;

}  // namespace

Matrix4 ScreenRows(int first, int count, int height) {
  const float rows = static_cast<float>(std::max(count, 1)), all = static_cast<float>(std::max(height, 1));
  const float middle = -1 + (2 * static_cast<float>(first) + rows) / all;  // the rows' centre in clip y
  const float stretch = all / rows;
  Matrix4 band(1);
  band[1][1] = stretch;
  band[3][1] = -middle * stretch;  // y' = stretch (y - middle w)
  return band;
}

DrawFilter DrawFilter::ForCamera(const ViewVolume& eye, uint32_t layers, float heightPixels, const Matrix4& band) {
  DrawFilter filter(band * eye.ViewProjection());
  filter.layers_ = layers;
  filter.eye_ = eye.position;
  // Seen from d metres, a radius r covers r / (d tan(fov/2)) half-heights.
  const float halfHeightPerMetre = std::tan(glm::radians(eye.fieldOfView) * 0.5f);
  filter.reachPerMetre_ = heightPixels / (kSmallestPixels * halfHeightPerMetre);
  return filter;
}

DrawFilter DrawFilter::ForLight(const LightSpace& light, int mapSize, uint32_t layers) {
  DrawFilter filter(light.viewProjection);
  filter.layers_ = layers;
  filter.lowestTop_ = kLowestCasterTop;
  filter.smallestRadius_ = 0.5f * kSmallestPixels * 2 * light.radius / static_cast<float>(mapSize);
  return filter;
}

bool DrawFilter::Keeps(const BoundingSphere& bounds, int layer) const {
  if (layer < 0 || layer > 31 || !(layers_ >> layer & 1u)) return false;
  if (bounds.radius < smallestRadius_ || bounds.top < lowestTop_) return false;
  if (reachPerMetre_ > 0 && bounds.radius * reachPerMetre_ < glm::length(bounds.center - eye_)) return false;
  return frustum_.Overlaps(bounds);
}

}  // namespace engine
