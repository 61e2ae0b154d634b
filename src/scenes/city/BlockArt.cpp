// Blocks: the pavement with its kerb, a park's lawn with crossing paths and
// a bandstand, and the street furniture standing on them.
#include <cmath>

#include "platform/engine/MeshBuilder.h"
#include "scenes/ArtPalette.h"
#include "scenes/city/CityArt.h"

namespace scenes {

namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Vector3;
namespace palette = scenes::palette;

constexpr float kKerbWidth = 0.25f;
constexpr float kPathWidth = 3.0f;

// A negative `by` lightens: -0.12 multiplies each channel by 1.12. Alpha is kept.
Color Darker(Color c, float by) { return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a}; }

// Only x and z of the corners count; the height comes from y, so callers can pass a box's Min and
// Max as they are.
void Flat(MeshBuilder& b, Vector3 lo, Vector3 hi, float y, Color color) {
  b.Quad({lo.x, y, lo.z}, {hi.x, y, lo.z}, {hi.x, y, hi.z}, {lo.x, y, hi.z}, {0, 1, 0}, color);
}

void Kerb(MeshBuilder& b, const CityBox& slab) {
  const Vector3 lo = slab.Min(), hi = slab.Max();
  const float w = kKerbWidth;
  b.Box({lo.x, 0, lo.z}, {hi.x, kKerbTop, lo.z + w}, palette::kKerb, MeshBuilder::kBottom);
  b.Box({lo.x, 0, hi.z - w}, {hi.x, kKerbTop, hi.z}, palette::kKerb, MeshBuilder::kBottom);
  // The two strips along z stop one kerb width short at each end, because the strips along x
  // already fill the corners.
  b.Box({lo.x, 0, lo.z + w}, {lo.x + w, kKerbTop, hi.z - w}, palette::kKerb, MeshBuilder::kBottom);
  b.Box({hi.x - w, 0, lo.z + w}, {hi.x, kKerbTop, hi.z - w}, palette::kKerb, MeshBuilder::kBottom);
}

// c is the centre of the foot. Posts stand every 60 degrees on a ring of 2.7, inside the 3.2 base,
// and run from its top at 0.45 up to 3.2, where the wider roof cone begins.
void Bandstand(MeshBuilder& b, Vector3 c) {
  b.Cylinder(c, 3.2f, 0.45f, 8, palette::kKerb, palette::kPavement);
  for (int k = 0; k < 6; ++k) {
    const float a = 6.2831853f * static_cast<float>(k) / 6;
    const Vector3 post = c + Vector3(std::cos(a), 0, std::sin(a)) * 2.7f;
    b.Box(post + Vector3(-0.1f, 0.45f, -0.1f), post + Vector3(0.1f, 3.2f, 0.1f), palette::kLanePaint,
          MeshBuilder::kBottom);
  }
  b.Cone(c + Vector3(0, 3.2f, 0), 3.6f, 1.8f, 6, palette::kShopAwning[0]);
}

void Park(MeshBuilder& b, const CityBox& lot) {
  const Vector3 lo = lot.Min(), hi = lot.Max(), c = lot.center;
  Flat(b, lo, hi, kLawnTop, palette::kGrass);
  // The paths lie a centimetre above the lawn, since surfaces at the same height would flicker
  // through each other.
  const float y = kLawnTop + 0.01f, h = kPathWidth / 2;
  Flat(b, {lo.x, 0, c.z - h}, {hi.x, 0, c.z + h}, y, palette::kLawnPath);
  // The path along z is laid in two halves on either side of the one along x, so no two quads
  // share the crossing.
  Flat(b, {c.x - h, 0, lo.z}, {c.x + h, 0, c.z - h}, y, palette::kLawnPath);
  Flat(b, {c.x - h, 0, c.z + h}, {c.x + h, 0, hi.z}, y, palette::kLawnPath);
  Bandstand(b, {c.x, kLawnTop, c.z});
}

// Items face `facing`; side runs along the kerb.
struct ItemFrame {
  // `at` is the item's foot; `facing` and `side` are level unit directions. Art is written once in
  // (across, up, along) and P turns it into world positions.
  Vector3 at, facing, side;
  Vector3 P(float across, float up, float along) const { return at + facing * across + side * along + Vector3(0, up, 0); }
};

void Slab(MeshBuilder& b, const ItemFrame& f, Vector3 lo, Vector3 hi, Color color, unsigned skip = MeshBuilder::kNone) {
  // lo/hi in (across, up, along); the box is axis-aligned since items face an axis.
  const Vector3 a = f.P(lo.x, lo.y, lo.z), c = f.P(hi.x, hi.y, hi.z);
  // When an axis of the frame points the negative way, the turned corners swap, so they are sorted
  // again into the low and high corner. On an axis that was not a world axis, the box would lose
  // its shape.
  b.Box(glm::min(a, c), glm::max(a, c), color, skip);
}

// Faces nobody sees from the street (the tops of poles, what stands on the
// pavement) are left out: the town's furniture is most of its vertices.
constexpr unsigned kOpenEnds = MeshBuilder::kBottom | MeshBuilder::kTop;

// The arm reaches out along the frame's facing, from the pole to 1.55. Its glowing quad sits at
// 4.99, just under the arm's underside at 5.0, so the two do not coincide.
void Lamp(MeshBuilder& b, const ItemFrame& f) {
  Slab(b, f, {-0.08f, 0, -0.08f}, {0.08f, 5.0f, 0.08f}, palette::kStreetMetal, kOpenEnds);
  Slab(b, f, {-0.08f, 5.0f, -0.12f}, {1.55f, 5.2f, 0.12f}, palette::kStreetMetal, MeshBuilder::kBottom);
  // The lamp's glowing underside.
  const Vector3 a = f.P(1.0f, 4.99f, -0.12f), c = f.P(1.55f, 4.99f, 0.12f);
  b.Quad({a.x, a.y, a.z}, {c.x, a.y, a.z}, {c.x, a.y, c.z}, {a.x, a.y, c.z}, {0, -1, 0}, palette::kWindowLit);
}

void Tree(MeshBuilder& b, const ItemFrame& f, float scale) {
  // The trunk has no top face; it ends at 1.7 * scale, inside the lower cone that starts at 1.6.
  // The upper cone likewise starts at 3.0, below the lower one's tip at 4.2, so the crown has no
  // gap.
  Slab(b, f, {-0.14f, 0, -0.14f}, {0.14f, 1.7f * scale, 0.14f}, palette::kTrunk, kOpenEnds);
  b.Cone(f.at + Vector3(0, 1.6f * scale, 0), 1.6f * scale, 2.6f * scale, 6, palette::kTreeCrown, false);
  b.Cone(f.at + Vector3(0, 3.0f * scale, 0), 1.15f * scale, 2.2f * scale, 5, Darker(palette::kTreeCrown, -0.12f), false);
}

void Bench(MeshBuilder& b, const ItemFrame& f) {
  const Color wood = palette::kTrunk;
  Slab(b, f, {-0.25f, 0.42f, -0.8f}, {0.25f, 0.5f, 0.8f}, wood);
  // The backrest is on the -facing side, so whoever sits here looks along facing. The legs end at
  // 0.42, right under the seat, which hides their open tops.
  Slab(b, f, {-0.3f, 0.5f, -0.8f}, {-0.22f, 0.95f, 0.8f}, wood, MeshBuilder::kBottom);
  for (float along : {-0.65f, 0.65f})
    Slab(b, f, {-0.22f, 0, along - 0.05f}, {0.2f, 0.42f, along + 0.05f}, palette::kStreetMetal, kOpenEnds);
}

void Bin(MeshBuilder& b, const ItemFrame& f) {
  b.Cylinder(f.at, 0.25f, 0.9f, 6, palette::kShopAwning[1], palette::kStreetMetal);
}

void BusStop(MeshBuilder& b, const ItemFrame& f) {
  // Its back to the lawn (towards -facing), open to the street.
  Slab(b, f, {-0.6f, 0, -1.6f}, {-0.5f, 2.3f, 1.6f}, palette::kGlass, MeshBuilder::kBottom);
  // The end walls reach the roof at 2.4, while the glass back stops at 2.3 and leaves a narrow
  // slit.
  for (float along : {-1.55f, 1.55f})
    Slab(b, f, {-0.6f, 0, along - 0.05f}, {0.5f, 2.4f, along + 0.05f}, palette::kStreetMetal, MeshBuilder::kBottom);
  Slab(b, f, {-0.7f, 2.4f, -1.7f}, {0.6f, 2.55f, 1.7f}, palette::kShopAwning[2]);
  Slab(b, f, {-0.45f, 0.45f, -1.3f}, {-0.1f, 0.52f, 1.3f}, palette::kTrunk);
}

}  // namespace

std::shared_ptr<engine::Mesh> PavementMesh(const CityBlock& block, float sidewalkWidth) {
  // The lot grown by the sidewalk on each side. The paving covers the whole slab, the lot
  // included, and the kerb runs just inside its outer edge.
  const CityBox slab = block.lot.GrownFlat(sidewalkWidth);
  MeshBuilder b;
  Flat(b, slab.Min(), slab.Max(), kPavementTop, palette::kPavement);
  Kerb(b, slab);
  return b.Build();
}

std::shared_ptr<engine::Mesh> ParkMesh(const CityBlock& block) {
  // Foot darkening is measured from the lawn, the surface the bandstand stands on.
  MeshBuilder b({.groundY = kLawnTop, .reach = 0.8f, .footDarkening = 0.3f, .undersideDarkening = 0.35f});
  Park(b, block.lot);
  return b.Build();
}

// Puts all the items into one mesh. The pointers must not be null, and each facing must lie along
// the x or z axis, as Slab relies on it.
std::shared_ptr<engine::Mesh> FurnitureMesh(const std::vector<const StreetItem*>& items) {
  MeshBuilder b({.groundY = kPavementTop, .reach = 0.8f, .footDarkening = 0.3f, .undersideDarkening = 0.35f});
  for (const StreetItem* item : items) {
    // A quarter turn of facing about the vertical: facing (0, 0, 1) gives side (1, 0, 0), and
    // facing (1, 0, 0) gives side (0, 0, -1).
    const Vector3 side(item->facing.z, 0, -item->facing.x);
    const ItemFrame f{item->position + Vector3(0, kPavementTop, 0), item->facing, side};
    switch (item->kind) {
      // Both axes are negated, which is a half turn and not a mirror image; the arm then reaches
      // opposite to the item's facing.
      case StreetItemKind::Lamp: Lamp(b, {f.at, -f.facing, -f.side}); break;
      // Size varies from 0.85 to 1.15 and comes from the position alone, so a tree keeps its size
      // on each build without a stored number.
      case StreetItemKind::Tree: Tree(b, f, 0.85f + 0.3f * std::abs(std::sin(item->position.x * 1.7f + item->position.z))); break;
      case StreetItemKind::Bench: Bench(b, f); break;
      case StreetItemKind::Bin: Bin(b, f); break;
      case StreetItemKind::BusStop: BusStop(b, f); break;
    }
  }
  return b.Build();
}

}  // namespace scenes
