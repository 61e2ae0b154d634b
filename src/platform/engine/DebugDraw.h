// Debug shapes in world space: editor-style gizmos that nothing in the game
// itself shows. A tool (the desktop dev overlay, a test) installs a sink to
// receive them; with no sink every call is a no-op, so drawing code may run
// in shipping builds at no cost beyond a HasSink() check.
#pragma once

#include "platform/engine/Math.h"

namespace engine {

class DebugDraw {
 public:
  // Receives every shape drawn while it is installed. Shapes are given for
  // this frame only; a sink that renders collects them and clears each frame.
  class Sink {
   public:
    virtual ~Sink() = default;
    virtual void Line(const Vector3& from, const Vector3& to, const Color& color) = 0;
    // The cube of edge 1 centred on the origin, placed by worldFromUnit.
    virtual void Cube(const Matrix4& worldFromUnit, const Color& color, bool wire) = 0;
    // The sphere of radius 1 centred on the origin, placed by worldFromUnit.
    virtual void Sphere(const Matrix4& worldFromUnit, const Color& color, bool wire) = 0;
  };

  // Not owned; it must outlive its installation. nullptr turns drawing off.
  static void SetSink(Sink* sink);
  static bool HasSink();

  static void Line(const Vector3& from, const Vector3& to, const Color& color);
  static void Ray(const Vector3& origin, const Vector3& direction, const Color& color);
  // Axis-aligned in the frame `frame` (world frame by default).
  static void Cube(const Vector3& center, const Vector3& size, const Color& color, bool wire,
                   const Matrix4& frame = Matrix4(1.0f));
  static void Sphere(const Vector3& center, float radius, const Color& color, bool wire,
                     const Matrix4& frame = Matrix4(1.0f));
};

}  // namespace engine
