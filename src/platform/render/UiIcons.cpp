/*
 * Paints small icons from discs, rings, bars and convex shapes given in unit coordinates.
 * PaintIcon fits a square into the rect and runs the same shape function up to twice: first with a
 * pen that grows each piece, in the outline colour, then with a plain pen in the real colours on
 * top. Paint picks the function, and the IconPen maps unit coordinates to the canvas. Each
 * function must therefore draw its full silhouette in both passes, while details lying inside it
 * are left to the second.
 */
#include "platform/render/UiIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180;

Color Shade(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// Draws on a square of half-size `half` around `centre`, unit coordinates
// -1..1; `grow` (units) is added to every shape in the outline pass.
class IconPen {
 public:
  // Growth is forced to 0 outside the outline pass, so shape functions can call the same methods
  // in both.
  IconPen(UiPainter& painter, Vector2 centre, float half, float grow, bool outlinePass)
      : painter_(painter), centre_(centre), half_(half), grow_(outlinePass ? grow : 0), outlinePass_(outlinePass) {}

  bool outlinePass() const { return outlinePass_; }
  Vector2 At(Vector2 unit) const { return centre_ + unit * half_; }

  void Disc(Vector2 c, float r, Color color) { painter_.Disc(At(c), r * half_ + grow_, color); }
  // Arc measures its width inwards from the radius, so the width grows twice to widen both sides:
  // an outer radius of 26 and width of 9 grown by 3 become 29 and 15, moving the hole from 17 to
  // 14.
  void Ring(Vector2 c, float r, float w, Color color) {
    painter_.Arc(At(c), r * half_ + grow_, w * half_ + 2 * grow_, 0, 360, color);
  }
  void Bar(Vector2 from, Vector2 to, float radius, Color color) {
    // Sorting the coordinates lets the two corners come in any order.
    const Vector2 a = At(glm::min(from, to)), b = At(glm::max(from, to));
    const Rect rect{a.x - grow_, a.y - grow_, b.x - a.x + 2 * grow_, b.y - a.y + 2 * grow_};
    painter_.RoundedRect(rect, radius * half_ + grow_, color);
  }
  // A convex shape, grown away from its centre in the outline pass.
  template <size_t N>
  void Shape(const std::array<Vector2, N>& unit, Color color) {
    Vector2 mid{0, 0};
    for (Vector2 p : unit) mid += p;
    mid /= static_cast<float>(N);
    std::array<Vector2, N> points;
    for (size_t i = 0; i < N; ++i) {
      const Vector2 d = (unit[i] - mid) * half_;
      // Each corner moves out by grow_ along its line from the middle: one 10 units away grown by
      // 3 is scaled by 1.3 to 13. The lower bound avoids dividing by zero for a corner on the
      // middle itself.
      const float length = std::max(glm::length(d), 1e-3f);
      points[i] = At(mid) + d * (1 + grow_ / length);
    }
    painter_.Convex(points, color);
  }

 private:
  UiPainter& painter_;
  Vector2 centre_;
  float half_, grow_;
  bool outlinePass_;
};

void Coin(IconPen& pen, Color fill, Color) {
  pen.Disc({0, 0}, 0.92f, fill);
  // The rest lies within the disc and adds nothing to the silhouette.
  if (pen.outlinePass()) return;
  pen.Ring({0, 0}, 0.68f, 0.12f, Shade(fill, 0.78f));
  pen.Bar({-0.1f, -0.38f}, {0.1f, 0.38f}, 0.08f, Shade(fill, 0.62f));
}

void Star(IconPen& pen, Color fill, Color) {
  // Five points, drawn as a pentagon and five tips so every piece is convex.
  std::array<Vector2, 5> inner;
  for (int i = 0; i < 5; ++i) {
    // Inner point i sits at 126 + 72i degrees, halfway between tips i and i + 1.
    const float a = (90 + 36 + 72 * i) * kRadians;
    inner[i] = {0.42f * std::cos(a), 0.42f * std::sin(a) - 0.06f};
  }
  for (int i = 0; i < 5; ++i) {
    const float a = (90 + 72 * i) * kRadians;
    // (i + 4) % 5 is the previous inner point, wrapped: tip 0 at 90 degrees stands on points 4 and
    // 0, at 54 and 126.
    pen.Shape(std::array<Vector2, 3>{inner[(i + 4) % 5], Vector2(std::cos(a), std::sin(a) - 0.06f), inner[i]}, fill);
  }
  pen.Shape(inner, fill);
}

void Clock(IconPen& pen, Color fill, Color ink) {
  pen.Disc({0, 0}, 0.92f, fill);
  if (pen.outlinePass()) return;
  pen.Ring({0, 0}, 0.92f, 0.16f, ink);
  pen.Bar({-0.07f, -0.07f}, {0.07f, 0.6f}, 0.07f, ink);
  pen.Bar({-0.07f, -0.07f}, {0.45f, 0.07f}, 0.07f, ink);
}

void Pause(IconPen& pen, Color fill, Color) {
  pen.Bar({-0.62f, -0.8f}, {-0.16f, 0.8f}, 0.12f, fill);
  pen.Bar({0.16f, -0.8f}, {0.62f, 0.8f}, 0.12f, fill);
}

void Pin(IconPen& pen, Color fill, Color ink) {
  pen.Shape(std::array<Vector2, 3>{Vector2(-0.52f, 0.12f), Vector2(0, -0.95f), Vector2(0.52f, 0.12f)}, fill);
  pen.Disc({0, 0.3f}, 0.6f, fill);
  if (!pen.outlinePass()) pen.Disc({0, 0.3f}, 0.24f, ink);
}

void Lock(IconPen& pen, Color fill, Color ink) {
  pen.Ring({0, 0.25f}, 0.52f, 0.18f, fill);
  // The body covers the ring below y 0.22, leaving only the arch showing.
  pen.Bar({-0.72f, -0.92f}, {0.72f, 0.22f}, 0.14f, fill);
  if (pen.outlinePass()) return;
  pen.Disc({0, -0.28f}, 0.16f, ink);
  pen.Bar({-0.06f, -0.62f}, {0.06f, -0.3f}, 0.04f, ink);
}

void Play(IconPen& pen, Color fill, Color) {
  pen.Shape(std::array<Vector2, 3>{Vector2(-0.55f, -0.82f), Vector2(0.8f, 0), Vector2(-0.55f, 0.82f)}, fill);
}

void Gear(IconPen& pen, Color fill, Color ink) {
  for (int i = 0; i < 8; ++i) {
    const float a = 45.0f * i * kRadians;
    const Vector2 along(std::cos(a), std::sin(a)), side(-along.y, along.x);
    // Teeth start at 0.5, well under the 0.68 hub, so no gap opens between them.
    pen.Shape(std::array<Vector2, 4>{along * 0.5f - side * 0.2f, along * 0.95f - side * 0.15f,
                                     along * 0.95f + side * 0.15f, along * 0.5f + side * 0.2f},
              fill);
  }
  pen.Disc({0, 0}, 0.68f, fill);
  if (!pen.outlinePass()) pen.Disc({0, 0}, 0.26f, ink);
}

void Cart(IconPen& pen, Color fill, Color ink) {
  pen.Bar({-0.95f, 0.55f}, {-0.55f, 0.72f}, 0.06f, fill);
  pen.Shape(
      std::array<Vector2, 4>{Vector2(-0.7f, 0.5f), Vector2(0.9f, 0.5f), Vector2(0.65f, -0.3f), Vector2(-0.45f, -0.3f)},
      fill);
  // The wheels stick out below the basket, so they belong to the silhouette and are drawn in both
  // passes; in the outline pass fill holds the outline colour.
  pen.Disc({-0.3f, -0.68f}, 0.2f, pen.outlinePass() ? fill : ink);
  pen.Disc({0.5f, -0.68f}, 0.2f, pen.outlinePass() ? fill : ink);
}

void Video(IconPen& pen, Color fill, Color) {
  pen.Bar({-0.92f, -0.55f}, {0.35f, 0.55f}, 0.16f, fill);
  pen.Shape(std::array<Vector2, 3>{Vector2(0.3f, 0), Vector2(0.95f, -0.5f), Vector2(0.95f, 0.5f)}, fill);
}

void Paint(IconPen& pen, IconShape shape, Color fill, Color ink) {
  switch (shape) {
    case IconShape::Coin: return Coin(pen, fill, ink);
    case IconShape::Star: return Star(pen, fill, ink);
    case IconShape::Clock: return Clock(pen, fill, ink);
    case IconShape::Pause: return Pause(pen, fill, ink);
    case IconShape::Pin: return Pin(pen, fill, ink);
    case IconShape::Lock: return Lock(pen, fill, ink);
    case IconShape::Play: return Play(pen, fill, ink);
    case IconShape::Gear: return Gear(pen, fill, ink);
    case IconShape::Cart: return Cart(pen, fill, ink);
    case IconShape::Video: return Video(pen, fill, ink);
  }
}

}  // namespace

void PaintIcon(UiPainter& painter, IconShape shape, Rect rect, Color fill, Color outline, float outlineWidth) {
  // Room for the outline is taken off first: a 64 unit square with width 3 leaves a half-size of
  // 29, so the grown shapes still fit the rect.
  const float half = std::min(rect.width, rect.height) / 2 - outlineWidth;
  if (half <= 0 || fill.a <= 0) return;
  // Ink takes the fill's alpha so details fade with the icon; without an outline it is the fill at
  // half brightness.
  const Color ink = outline.a > 0 ? Color{outline.r, outline.g, outline.b, fill.a} : Shade(fill, 0.5f);
  if (outline.a > 0 && outlineWidth > 0) {
    IconPen pen(painter, rect.center(), half, outlineWidth, true);
    Paint(pen, shape, outline, ink);
  }
  IconPen pen(painter, rect.center(), half, 0, false);
  Paint(pen, shape, fill, ink);
}

}  // namespace engine
