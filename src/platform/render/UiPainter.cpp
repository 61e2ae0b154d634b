/*
 * Builds every shape out of plain triangles, appended to one vertex list and grouped into batches
 * by texture. All drawing ends in Triangle, which alone touches the lists; Quad and Convex split
 * into triangles, and the rounded shapes get their points from RoundedOutline. Shapes with no area
 * or no alpha are dropped early by the rounded, disc and arc methods. Angles are in degrees, 0 to
 * the right and 90 up.
 */
#include "platform/render/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180;
constexpr int kCornerSegments = 6;

Vector2 OnCircle(Vector2 centre, float radius, float degrees) {
  return centre + radius * Vector2(std::cos(degrees * kRadians), std::sin(degrees * kRadians));
}

UiVertex Flat(Vector2 position, Color color) { return {position, {0.5f, 0.5f}, color}; }

}  // namespace

// Points run counter-clockwise from the bottom right corner, seven to a corner, 28 in all, or just
// the four corners when the radius is under 0.5. The radius is cut to half the shorter side so
// that opposite arcs never cross.
std::vector<Vector2> RoundedOutline(Rect rect, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
  if (radius < 0.5f)
    return {rect.min(), {rect.xMax(), rect.yMin()}, {rect.xMax(), rect.yMax()}, {rect.xMin(), rect.yMax()}};
  const Vector2 centres[4] = {{rect.xMax() - radius, rect.yMin() + radius},
                              {rect.xMax() - radius, rect.yMax() - radius},
                              {rect.xMin() + radius, rect.yMax() - radius},
                              {rect.xMin() + radius, rect.yMin() + radius}};
  std::vector<Vector2> points;
  points.reserve(4 * (kCornerSegments + 1));
  for (int corner = 0; corner < 4; ++corner)
    for (int step = 0; step <= kCornerSegments; ++step)
      points.push_back(OnCircle(centres[corner], radius, -90.0f + 90.0f * (corner + step / float(kCornerSegments))));
  return points;
}

void UiPainter::Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, UiTexture kind,
                         const Texture2D* texture) {
  // Only the last batch can be extended, since joining an earlier one would change what covers
  // what. A new batch has to record its start before the vertices go in: after one quad the next
  // kind starts at 6.
  if (batches_.empty() || batches_.back().kind != kind || batches_.back().texture != texture)
    batches_.push_back({kind, texture, static_cast<uint32_t>(vertices_.size()), 0});
  vertices_.insert(vertices_.end(), {a, b, c});
  batches_.back().count += 3;
}

void UiPainter::Quad(Rect rect, Vector2 uvMin, Vector2 uvMax, Color color, UiTexture kind, const Texture2D* texture) {
  const UiVertex a{rect.min(), uvMin, color};
  const UiVertex b{{rect.xMax(), rect.yMin()}, {uvMax.x, uvMin.y}, color};
  const UiVertex c{{rect.xMax(), rect.yMax()}, uvMax, color};
  const UiVertex d{{rect.xMin(), rect.yMax()}, {uvMin.x, uvMax.y}, color};
  Triangle(a, b, c, kind, texture);
  Triangle(a, c, d, kind, texture);
}

void UiPainter::Convex(std::span<const Vector2> points, Color color) {
  // A fan from the first point, n points giving n - 2 triangles and fewer than three giving none.
  // It fills correctly only if the points are convex and in order.
  for (size_t i = 1; i + 1 < points.size(); ++i)
    Triangle(Flat(points[0], color), Flat(points[i], color), Flat(points[i + 1], color));
}

void UiPainter::RoundedRect(Rect rect, float radius, Color color) {
  if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
  if (radius < 0.5f) return Quad(rect, {0, 0}, {1, 1}, color);
  const auto points = RoundedOutline(rect, radius);
  Convex(points, color);
}

void UiPainter::RoundedRing(Rect rect, float radius, float width, Color color) {
  if (rect.width <= 0 || rect.height <= 0 || width <= 0 || color.a <= 0) return;
  const float limit = std::min(rect.width, rect.height) / 2;
  radius = std::clamp(radius, 0.0f, limit);
  // A width past the middle would turn the inner rect inside out: on a 40 by 20 rect, 15 is cut to
  // 10 and the ring becomes solid.
  width = std::min(width, limit);
  // The inset shape keeps the outer one's point count: its radius never
  // falls below zero, a square corner repeating its point.
  const Rect inner{rect.x + width, rect.y + width, rect.width - 2 * width, rect.height - 2 * width};
  const float innerRadius = std::max(radius - width, 0.0f);
  std::vector<Vector2> outer = RoundedOutline(rect, std::max(radius, 0.5f));
  std::vector<Vector2> inside = RoundedOutline(inner, std::max(innerRadius, 0.5f));
  if (innerRadius < 0.5f || inside.size() != outer.size()) {
    inside.assign(outer.size(), {});
    const Vector2 corners[4] = {
        {inner.xMax(), inner.yMin()}, {inner.xMax(), inner.yMax()}, {inner.xMin(), inner.yMax()}, inner.min()};
    // Pairs each outer point with its inner corner: with 28 points, 0 to 6 go to the first corner
    // and 7 to 13 to the second.
    for (size_t i = 0; i < outer.size(); ++i) inside[i] = corners[i * 4 / outer.size()];
  }
  for (size_t i = 0; i < outer.size(); ++i) {
    // Wraps at the end so the last segment closes the ring.
    const size_t j = (i + 1) % outer.size();
    Triangle(Flat(outer[i], color), Flat(outer[j], color), Flat(inside[j], color));
    Triangle(Flat(outer[i], color), Flat(inside[j], color), Flat(inside[i], color));
  }
}

void UiPainter::Disc(Vector2 centre, float radius, Color color) {
  if (radius <= 0 || color.a <= 0) return;
  constexpr int kSegments = 24;
  for (int i = 0; i < kSegments; ++i)
    Triangle(Flat(centre, color), Flat(OnCircle(centre, radius, 360.0f * i / kSegments), color),
             Flat(OnCircle(centre, radius, 360.0f * (i + 1) / kSegments), color));
}

void UiPainter::Arc(Vector2 centre, float radius, float width, float startDegrees, float sweepDegrees, Color color) {
  if (radius <= 0 || width <= 0 || color.a <= 0 || sweepDegrees == 0) return;
  // radius is the outer edge and width goes inwards; a width of at least the radius gives a full
  // wedge.
  const float inner = std::max(radius - width, 0.0f);
  // At most 15 degrees a step: a sweep of -100 takes 7 steps.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweepDegrees) / 15)));
  for (int i = 0; i < steps; ++i) {
    const float a = startDegrees + sweepDegrees * i / steps, b = startDegrees + sweepDegrees * (i + 1) / steps;
    const UiVertex outerA = Flat(OnCircle(centre, radius, a), color), outerB = Flat(OnCircle(centre, radius, b), color);
    const UiVertex innerA = Flat(OnCircle(centre, inner, a), color), innerB = Flat(OnCircle(centre, inner, b), color);
    Triangle(outerA, outerB, innerB);
    // With no hole both inner points are the centre, and this triangle would have no area.
    if (inner > 0) Triangle(outerA, innerB, innerA);
  }
}

}  // namespace engine
