/*
 * Builds the harbour's three meshes from the planned Waterfront. Each public function fills its
 * own MeshBuilder, mostly through the helpers, and returns the built mesh. Positions are measured
 * from the quay box and the water line, with the sea on the quay's +z side, so moving the quay
 * moves all three meshes.
 */
#include "scenes/city/WaterfrontArt.h"

#include <cmath>
#include <iterator>

#include "platform/engine/MeshBuilder.h"
#include "scenes/ArtPalette.h"
#include "scenes/city/CityArt.h"

namespace scenes {

namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Vector3;

constexpr float kCoping = 0.6f;      // the stone band along the edge
constexpr float kWallFoot = 4.0f;    // below the water line
constexpr float kBollardEvery = 15;  // metres along the edge
constexpr float kBoatEvery = 45;
constexpr float kBreakwaterOut = 95;  // from the quay's edge to the breakwater's near side
constexpr float kBreakwaterWidth = 14;
constexpr float kBreakwaterTop = 1.0f;  // over street level

Color Shade(Color color, float by) { return {color.r * by, color.g * by, color.b * by, color.a}; }

void Walk(MeshBuilder& b, const CityBox& quay) {
  const Vector3 lo = quay.Min(), hi = quay.Max();
  // Stops kCoping short of the edge, where Wall lays its stone band, so the two tops don't
  // overlap.
  b.Quad({lo.x, kPavementTop, lo.z}, {hi.x, kPavementTop, lo.z}, {hi.x, kPavementTop, hi.z - kCoping},
         {lo.x, kPavementTop, hi.z - kCoping}, {0, 1, 0}, palette::kPavement);
  b.Box({lo.x, 0, lo.z}, {hi.x, kKerbTop, lo.z + 0.25f}, palette::kKerb, MeshBuilder::kBottom);
}

// The coping on top, the wall's face down past the water line, darker
// where the water wets it.
void Wall(MeshBuilder& b, const CityBox& quay, float waterLine) {
  const Vector3 lo = quay.Min(), hi = quay.Max();
  b.Box({lo.x, 0, hi.z - kCoping}, {hi.x, kKerbTop, hi.z}, palette::kQuayStone, MeshBuilder::kBottom);
  // The face is split 0.3 m above the water: with a water line of -2, the dry part runs from 0 to
  // -1.7 and the wet part from there to -6. Both quads need the same split height, or a gap or
  // overlap appears.
  b.Quad({hi.x, 0, hi.z}, {lo.x, 0, hi.z}, {lo.x, waterLine + 0.3f, hi.z}, {hi.x, waterLine + 0.3f, hi.z}, {0, 0, 1},
         Shade(palette::kQuayStone, 0.82f));
  b.Quad({hi.x, waterLine + 0.3f, hi.z}, {lo.x, waterLine + 0.3f, hi.z}, {lo.x, waterLine - kWallFoot, hi.z},
         {hi.x, waterLine - kWallFoot, hi.z}, {0, 0, 1}, Shade(palette::kQuayStone, 0.6f));
}

void Bollards(MeshBuilder& b, const CityBox& quay) {
  const Vector3 lo = quay.Min(), hi = quay.Max();
  // Starts half a step in, so a 60 m edge has bollards at 7.5, 22.5, 37.5 and 52.5.
  for (float x = lo.x + kBollardEvery * 0.5f; x < hi.x; x += kBollardEvery)
    b.Cylinder({x, kKerbTop, hi.z - kCoping * 0.5f}, 0.2f, 0.55f, 6, palette::kStreetMetal, palette::kStreetMetal);
}

// A small motor boat: hull, cabin with its windows, along the quay.
void Boat(MeshBuilder& b, Vector3 at, float length, Color hull) {
  const float half = length * 0.5f;
  b.Box({at.x - half, at.y - 0.5f, at.z - 1.1f}, {at.x + half, at.y + 0.6f, at.z + 1.1f}, hull, palette::kTrunk,
        MeshBuilder::kBottom);
  b.Box({at.x - half * 0.4f, at.y + 0.6f, at.z - 0.8f}, {at.x + half * 0.2f, at.y + 1.9f, at.z + 0.8f},
        palette::kWalls[0], palette::kStreetMetal, MeshBuilder::kBottom);
  // Stands 2 cm out from the cabin's long sides and slightly more at its ends; in the same plane
  // as the walls, the glass would flicker.
  b.Box({at.x - half * 0.42f, at.y + 1.2f, at.z - 0.82f}, {at.x + half * 0.22f, at.y + 1.6f, at.z + 0.82f},
        palette::kGlass, MeshBuilder::kBottom | MeshBuilder::kTop);
}

void Warehouse(MeshBuilder& b, float west, float east, float south, float north, Color walls) {
  b.Gable({west, kBreakwaterTop, south}, {east, kBreakwaterTop + 7.5f, north}, 0.6f, true, walls,
          Shade(walls, 0.7f));
  // The door is on the side facing the quay and reaches 5 cm out of the wall to stay visible.
  b.Box({west + 3, kBreakwaterTop, south - 0.05f}, {west + 7, kBreakwaterTop + 4.5f, south + 0.1f},
        palette::kStreetMetal, MeshBuilder::kBottom);
}

// Red and white rings, the lantern and its cap.
void Lighthouse(MeshBuilder& b, Vector3 foot) {
  constexpr int kSides = 10;
  constexpr float kRing = 3.0f;
  for (int ring = 0; ring < 5; ++ring) {
    const Color band = ring % 2 ? palette::kLighthouseBand : palette::kWalls[0];
    b.Cylinder(foot + Vector3(0, ring * kRing, 0), 2.4f - ring * 0.15f, kRing, kSides, band, band);
  }
  // The 5 must match the loop's ring count: five rings of 3 m put the lantern 15 m above the foot.
  const Vector3 lantern = foot + Vector3(0, 5 * kRing, 0);
  b.Cylinder(lantern, 1.5f, 1.8f, kSides, palette::kWindowLit, palette::kWindowLit);
  b.Cone(lantern + Vector3(0, 1.8f, 0), 2.0f, 1.6f, kSides, palette::kLighthouseBand);
}

}  // namespace

std::shared_ptr<engine::Mesh> QuayMesh(const Waterfront& front) {
  MeshBuilder b;
  Walk(b, front.quay);
  Wall(b, front.quay, front.waterLine);
  Bollards(b, front.quay);
  return b.Build();
}

std::shared_ptr<engine::Mesh> BoatsMesh(const Waterfront& front) {
  MeshBuilder b;
  const Vector3 lo = front.quay.Min(), hi = front.quay.Max();
  int k = 0;
  // k counts skipped places too, so a gap uses up its length and paint. Along a 240 m quay the
  // boats lie at 45 (6 m long), 90 (8 m) and 180 (8 m), with the gap at 135.
  for (float x = lo.x + kBoatEvery; x < hi.x - kBoatEvery * 0.5f; x += kBoatEvery, ++k)
    if (k % 3 != 2)  // a gap here and there
      Boat(b, {x, front.waterLine, hi.z + 2.4f}, 6.0f + static_cast<float>(k % 2) * 2,
           palette::kHullPaints[k % std::size(palette::kHullPaints)]);
  return b.Build();
}

std::shared_ptr<engine::Mesh> BreakwaterMesh(const Waterfront& front) {
  MeshBuilder b;
  const float south = front.quay.Max().z + kBreakwaterOut, north = south + kBreakwaterWidth;
  // The length comes to half the quay's width plus 40 m. The third shed ends 218 m from the west
  // end, so the quay must be at least 356 m wide for all three to fit.
  const float west = front.quay.Min().x + 100, east = front.quay.center.x + 140;
  b.Box({west, front.waterLine - kWallFoot, south}, {east, kBreakwaterTop, north}, Shade(palette::kQuayStone, 0.9f),
        palette::kQuayStone, MeshBuilder::kBottom);
  const float shedSouth = south + 1.5f, shedNorth = north - 1.5f;
  for (int k = 0; k < 3; ++k) {
    const float shedWest = west + 20 + k * 75.0f;
    Warehouse(b, shedWest, shedWest + 48, shedSouth, shedNorth, palette::kWalls[(2 * k + 1) % std::size(palette::kWalls)]);
  }
  Lighthouse(b, {east - 8, kBreakwaterTop, (south + north) * 0.5f});
  return b.Build();
}

}  // namespace scenes
