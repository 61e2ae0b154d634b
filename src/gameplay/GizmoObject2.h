// A marker for level editing: a cube or sphere (and optionally a forward ray)
// drawn around its object through the debug-draw hook. Nothing shows in the
// running game, which installs no debug-draw sink; the dev overlay may.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

enum class GizmoShape { Cube = 0, Sphere = 1 };

class GizmoObject2 : public engine::Component {
 public:
  GizmoShape gizmoShape = GizmoShape::Cube;
  engine::Color gizmoColor{1, 1, 1, 1};
  float gizmoSize = 1.0f;  // cube edge or sphere radius, in the object's own units
  bool wireMode = false;
  bool drawRay = false;
  float rayLength = 2.0f;  // in the object's own units, along its forward axis

  void LateUpdate() override;
  // Draws the marker in the object's frame (position, rotation and scale).
  void OnDrawGizmos();
};
