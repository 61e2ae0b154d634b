// Where the directional light's shadow map looks: an orthographic box seen
// along the light that holds the near part of the camera's view, fitted again
// each frame as the camera moves.
#pragma once

#include "platform/engine/Math.h"
#include "platform/render/ViewVolume.h"

namespace engine {

struct LightSpace {
  Matrix4 view{1};
  Matrix4 projection{1};
  Matrix4 viewProjection{1};  // world to the shadow map's clip space
  float radius = 0;           // half the box's side, metres
};

// The box around the eye's view slice from its near plane to distance (the
// shadows' reach), stretched back towards the light by casterReach so tall
// things outside the view still cast into it. Its side stays the same while
// the lens does, and its centre moves in whole texels of a mapSize map, so
// standing shadows do not crawl as the camera moves. towardsLight: unit.
LightSpace FitLightSpace(const ViewVolume& eye, float distance, const Vector3& towardsLight, int mapSize,
                         float casterReach);

}  // namespace engine
