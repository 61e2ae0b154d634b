/*
 * Wraps the camera's view slice in a sphere, snaps the sphere's centre to shadow map texels, and
 * builds the light's view and projection around it.
 */
#include "platform/render/LightSpace.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// lookAt needs an up vector that is not parallel to the view, so a nearly vertical light uses z.
Vector3 UpFor(const Vector3& towardsLight) {
  return std::abs(towardsLight.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
}

// Moves the centre onto the texel grid of the light's own axes.
Vector3 SnapToTexels(const Vector3& center, const Vector3& towardsLight, float texel) {
  // Looks from the origin, so the grid turns with the light but does not move with the camera.
  const Matrix4 axes = glm::lookAt(Vector3(0), -towardsLight, UpFor(towardsLight));
  Vector3 local = Vector3(axes * Vector4(center, 1));
  local.x = std::floor(local.x / texel) * texel;
  local.y = std::floor(local.y / texel) * texel;
  return Vector3(glm::inverse(axes) * Vector4(local, 1));
}

}  // namespace

LightSpace FitLightSpace(const ViewVolume& eye, float distance, const Vector3& towardsLight, int mapSize,
                         float casterReach) {
  const auto corners = eye.SliceCorners(eye.nearPlane, std::max(distance, eye.nearPlane));
  Vector3 center(0);
  for (const Vector3& corner : corners) center += corner / 8.0f;
  float radius = 0;
  for (const Vector3& corner : corners) radius = std::max(radius, glm::length(corner - center));
  radius = std::ceil(radius);  // whole metres: the same box every frame, not a jittering one
  // A radius of 50 on a 2000 texel map gives steps of 0.05.
  center = SnapToTexels(center, towardsLight, 2 * radius / static_cast<float>(std::max(mapSize, 1)));

  LightSpace light;
  light.radius = radius;
  const Vector3 source = center + towardsLight * (radius + casterReach);
  light.view = glm::lookAt(source, center, UpFor(towardsLight));
  // Depth 0 is at source, so the far plane lies radius beyond the centre.
  light.projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2 * radius + casterReach);
  light.viewProjection = light.projection * light.view;
  return light;
}

}  // namespace engine
