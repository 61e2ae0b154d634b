/*
 * Redraws the marker from LateUpdate each frame while a debug-draw sink is installed.
 */
#include "gameplay/GizmoObject2.h"

#include "platform/engine/DebugDraw.h"
#include "platform/engine/Transform.h"

void GizmoObject2::LateUpdate() {
  if (engine::DebugDraw::HasSink()) OnDrawGizmos();
}

void GizmoObject2::OnDrawGizmos() {
  using engine::DebugDraw;
  const engine::Matrix4 frame = transform()->localToWorldMatrix();
  if (gizmoShape == GizmoShape::Sphere)
    DebugDraw::Sphere({0, 0, 0}, gizmoSize, gizmoColor, wireMode, frame);
  else
    DebugDraw::Cube({0, 0, 0}, engine::Vector3(gizmoSize), gizmoColor, wireMode, frame);
  if (!drawRay) return;
  // Both ends go through TransformPoint, so the ray scales with the object: rayLength 2 at scale 3
  // is drawn 6 long.
  const engine::Vector3 origin = transform()->TransformPoint({0, 0, 0});
  DebugDraw::Line(origin, transform()->TransformPoint({0, 0, rayLength}), gizmoColor);
}
