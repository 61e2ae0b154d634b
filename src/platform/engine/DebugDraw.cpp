/*
 * Forwards debug shapes to the one installed sink, turning boxes and spheres into matrices that
 * place a unit shape.
 */
#include "platform/engine/DebugDraw.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
DebugDraw::Sink*& CurrentSink() {
  static DebugDraw::Sink* sink = nullptr;
  return sink;
}
}  // namespace

void DebugDraw::SetSink(Sink* sink) { CurrentSink() = sink; }

bool DebugDraw::HasSink() { return CurrentSink() != nullptr; }

void DebugDraw::Line(const Vector3& from, const Vector3& to, const Color& color) {
  if (auto* sink = CurrentSink()) sink->Line(from, to, color);
}

void DebugDraw::Ray(const Vector3& origin, const Vector3& direction, const Color& color) {
  // The direction is not normalized: its length is the length of the line drawn.
  Line(origin, origin + direction, color);
}

void DebugDraw::Cube(const Vector3& center, const Vector3& size, const Color& color, bool wire, const Matrix4& frame) {
  auto* sink = CurrentSink();
  if (!sink) return;
  // Scaling applies to the unit cube before the move, so size leaves the centre alone: with centre
  // x 1 and size 2, the face at 0.5 lands at 2.
  sink->Cube(glm::scale(glm::translate(frame, center), size), color, wire);
}

void DebugDraw::Sphere(const Vector3& center, float radius, const Color& color, bool wire, const Matrix4& frame) {
  auto* sink = CurrentSink();
  if (!sink) return;
  sink->Sphere(glm::scale(glm::translate(frame, center), Vector3(radius)), color, wire);
}

}  // namespace engine
