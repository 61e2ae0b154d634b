// What a camera sees, as plain numbers the renderer and its tests share: eye
// pose, lens and clipping range. The engine's world is left-handed (z
// forward); the matrices here are GL's (the eye looks down -z, depth -1..1).
#pragma once

#include <array>

#include "platform/engine/Math.h"

namespace engine {

class Camera;

struct ViewVolume {
  Vector3 position{0, 0, 0};
  Quaternion rotation = glm::identity<Quaternion>();
  float fieldOfView = 60;  // vertical, degrees
  float aspect = 16.0f / 9.0f;
  float nearPlane = 0.3f;
  float farPlane = 1000;

  Matrix4 View() const;
  Matrix4 Projection() const;
  Matrix4 ViewProjection() const { return Projection() * View(); }
  Vector3 Forward() const { return rotation * Vector3(0, 0, 1); }
  // The eight corners of the slice between the distances near and far along
  // the view axis: the near four first.
  std::array<Vector3, 8> SliceCorners(float nearDistance, float farDistance) const;
};

// The camera's object pose and lens, drawn at aspect, clipped at farPlane.
ViewVolume ViewOf(const Camera& camera, float aspect, float farPlane);

}  // namespace engine
