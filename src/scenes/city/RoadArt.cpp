// Roads: blue-grey asphalt with white lane dashes, a yellow centre line
// (double on the avenues) and zebra crossings at both ends of every stretch.
#include <cmath>

#include "platform/engine/MeshBuilder.h"
#include "scenes/ArtPalette.h"
#include "scenes/city/CityArt.h"

namespace scenes {

namespace {

using engine::MeshBuilder;
using engine::Vector3;
namespace palette = scenes::palette;

constexpr float kLineWidth = 0.15f;
// A dash starts every 9 m, the sum of the two.
constexpr float kDash = 3.0f, kDashGap = 6.0f;
constexpr float kStripe = 0.6f, kStripeGap = 0.7f;
constexpr float kCrossingLength = 3.0f;  // along the road
constexpr float kCrossingFromEnd = 0.8f;

// A frame along the road: u along it from its start, v across from its centre line.
struct RoadFrame {
  Vector3 origin, along, across;
  Vector3 At(float u, float v, float y) const { return origin + along * u + across * v + Vector3(0, y, 0); }
};

void Paint(MeshBuilder& b, const RoadFrame& f, float u0, float u1, float v0, float v1, engine::Color color) {
  b.Quad(f.At(u0, v0, kPaintTop), f.At(u1, v0, kPaintTop), f.At(u1, v1, kPaintTop), f.At(u0, v1, kPaintTop),
         {0, 1, 0}, color);
}

// Paints whole dashes only; a remainder too short for one stays bare. From 5.3 to 20 gives dashes
// at 5.3 and 14.3, as the next would end past 20.
void Dashes(MeshBuilder& b, const RoadFrame& f, float from, float to, float v, engine::Color color) {
  for (float u = from; u + kDash <= to; u += kDash + kDashGap)
    Paint(b, f, u, u + kDash, v - kLineWidth / 2, v + kLineWidth / 2, color);
}

// Stripes step across the road every 1.3 m and keep 0.3 m off both kerbs. With half at 3.5 they
// start at -3.2, -1.9, -0.6, 0.7 and 2.0; one at 3.3 would pass the 3.2 limit.
void Crossing(MeshBuilder& b, const RoadFrame& f, float u0, float half) {
  for (float v = -half + 0.3f; v + kStripe <= half - 0.3f; v += kStripe + kStripeGap)
    Paint(b, f, u0, u0 + kCrossingLength, v, v + kStripe, palette::kLanePaint);
}

}  // namespace

std::shared_ptr<engine::Mesh> RoadSegmentMesh(const RoadSegment& segment) {
  const Vector3 lo = segment.carriageway.Min(), hi = segment.carriageway.Max();
  MeshBuilder b;
  b.Quad({lo.x, kRoadTop, lo.z}, {hi.x, kRoadTop, lo.z}, {hi.x, kRoadTop, hi.z}, {lo.x, kRoadTop, hi.z}, {0, 1, 0},
         palette::kAsphalt);
  return b.Build();
}

std::shared_ptr<engine::Mesh> RoadPaintMesh(const RoadSegment& segment) {
  const CityBox& road = segment.carriageway;
  // The longer side of the box gives the road's direction; a square one counts as running along x.
  const bool alongX = road.size.x >= road.size.z;
  const Vector3 lo = road.Min();
  RoadFrame f = alongX ? RoadFrame{{lo.x, 0, road.center.z}, {1, 0, 0}, {0, 0, 1}}
                       : RoadFrame{{road.center.x, 0, lo.z}, {0, 0, 1}, {1, 0, 0}};
  const float length = alongX ? road.size.x : road.size.z;
  const float half = (alongX ? road.size.z : road.size.x) * 0.5f;
  MeshBuilder b;
  Crossing(b, f, kCrossingFromEnd, half);
  Crossing(b, f, length - kCrossingFromEnd - kCrossingLength, half);
  // Lane lines stay 0.8 + 3 + 1.5 = 5.3 m away from each end, clear of the crossings: a 40 m
  // stretch is lined from 5.3 to 34.7.
  const float from = kCrossingFromEnd + kCrossingLength + 1.5f, to = length - from;
  if (segment.lanesPerDirection > 1) {
    for (float side : {-1.0f, 1.0f}) {
      // Each of the two lines lies between 0.045 and 0.195 m from the centre, which leaves a 9 cm
      // gap.
      Paint(b, f, from, to, side * 0.12f - kLineWidth / 2, side * 0.12f + kLineWidth / 2, palette::kCentreLine);
      // Counts from 1 because the centre already has its line, and stops short of
      // lanesPerDirection, where the kerb is.
      for (int lane = 1; lane < segment.lanesPerDirection; ++lane)
        Dashes(b, f, from, to, side * segment.laneWidth * static_cast<float>(lane), palette::kLanePaint);
    }
  } else {
    Dashes(b, f, from, to, 0, palette::kCentreLine);
  }
  return b.Build();
}

std::shared_ptr<engine::Mesh> JunctionMesh(const RoadJunction& junction) {
  const Vector3 lo = junction.square.Min(), hi = junction.square.Max();
  MeshBuilder b;
  b.Quad({lo.x, kRoadTop, lo.z}, {hi.x, kRoadTop, lo.z}, {hi.x, kRoadTop, hi.z}, {lo.x, kRoadTop, hi.z}, {0, 1, 0},
         palette::kAsphalt);
  return b.Build();
}

// Changes the given mesh in place and returns the same pointer. No component of size may be zero,
// since positions are divided by it: with centre 10 and size 4, a vertex at 12 ends up at 0.5.
MeshPtr ToFrame(std::shared_ptr<engine::Mesh> mesh, const Vector3& centre, const Vector3& size) {
  for (engine::ColoredVertex& v : mesh->vertices) {
    v.position = (v.position - centre) / size;
    // Drawn through the scale's inverse transpose, a normal scaled by size
    // comes back as it was.
    v.normal = engine::PackedNormal(glm::normalize(v.normal.Unpacked() * size));
  }
  // The bounds still describe the old positions until they are recomputed.
  mesh->UpdateBounds();
  return mesh;
}

}  // namespace scenes
