// Flat-coloured shapes as triangles for the UI draw list: rounded
// rectangles and their rings, discs, arcs and convex polygons, in canvas
// units. Few segments on purpose: a corner is six, a full circle 24.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"

namespace engine {

class Texture2D;

struct UiVertex {
  Vector2 position;  // canvas units
  Vector2 uv;
  Color color;
};

// Which texture a run of triangles samples: plain white (flat colour), the
// glyph atlas (its alpha), or a raw image's texture.
enum class UiTexture { White, Glyphs, Raw };

struct UiBatch {
  UiTexture kind = UiTexture::White;
  const Texture2D* texture = nullptr;  // for Raw
  uint32_t first = 0;                  // first vertex
  uint32_t count = 0;                  // vertices, three per triangle
};

class UiPainter {
 public:
  UiPainter(std::vector<UiVertex>& vertices, std::vector<UiBatch>& batches) : vertices_(vertices), batches_(batches) {}

  void Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, UiTexture kind = UiTexture::White,
                const Texture2D* texture = nullptr);
  void Quad(Rect rect, Vector2 uvMin, Vector2 uvMax, Color color, UiTexture kind = UiTexture::White,
            const Texture2D* texture = nullptr);
  // A convex outline filled as a fan from its first point.
  void Convex(std::span<const Vector2> points, Color color);
  void RoundedRect(Rect rect, float radius, Color color);
  // The band between the rounded rect and the same shape inset by width.
  void RoundedRing(Rect rect, float radius, float width, Color color);
  void Disc(Vector2 centre, float radius, Color color);
  // The ring between radius - width and radius, from startDegrees (0 =
  // right, 90 = up) sweeping sweepDegrees (negative: clockwise).
  void Arc(Vector2 centre, float radius, float width, float startDegrees, float sweepDegrees, Color color);

 private:
  std::vector<UiVertex>& vertices_;
  std::vector<UiBatch>& batches_;
};

// The outline of a rounded rect, counter-clockwise; the radius is clamped
// to half the shorter side.
std::vector<Vector2> RoundedOutline(Rect rect, float radius);

}  // namespace engine
