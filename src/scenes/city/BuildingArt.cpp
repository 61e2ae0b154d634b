// Buildings: a plinth and shop fronts with awnings at street level, window
// rows up the façade (single windows on houses, ribbons on the blocks,
// curtain glass with spandrels on the towers), a cornice, and on the roof a
// water tank, vents, a stair hut or an antenna. Houses of few storeys get a
// gable roof. Everything is chosen from the building's number, so the same
// city always looks the same.
#include <algorithm>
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

constexpr float kStorey = 3.0f;
constexpr float kProud = 0.05f;  // window panes stand this far out of the wall
constexpr float kHouseTop = 10.0f;
constexpr float kTowerFrom = 30.0f;

Color Shade(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

// A small deterministic hash of the building's number and a salt.
uint32_t Hash(size_t index, uint32_t salt) {
  uint32_t h = static_cast<uint32_t>(index) * 0x9E3779B1u ^ (salt * 0x85EBCA77u);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}
float Unit(size_t index, uint32_t salt) { return static_cast<float>(Hash(index, salt) % 1000) / 1000.0f; }

// One wall seen from outside: `left` its bottom-left corner at street level,
// `along` to the right, `out` away from the building.
struct Wall {
  Vector3 left, along, out;
  float width;
  Vector3 At(float u, float v, float proud = kProud) const { return left + along * u + Vector3(0, v, 0) + out * proud; }
};

void Pane(MeshBuilder& b, const Wall& w, float u0, float u1, float v0, float v1, Color color, float proud = kProud) {
  b.Quad(w.At(u0, v0, proud), w.At(u1, v0, proud), w.At(u1, v1, proud), w.At(u0, v1, proud), w.out, color);
}

enum class Style { House, Block, Tower };

void WindowRows(MeshBuilder& b, const Wall& w, int storeys, Style style, size_t index, int wallNumber) {
  for (int s = 1; s < storeys; ++s) {
    const float floor = kStorey * static_cast<float>(s);
    if (style == Style::Tower) {
      Pane(b, w, 0.0f, w.width, floor + 0.55f, floor + kStorey - 0.25f, palette::kWindow);
      continue;
    }
    if (style == Style::Block) {
      const bool lit = Unit(index, 100 + s * 7 + wallNumber) < 0.12f;
      Pane(b, w, 0.7f, w.width - 0.7f, floor + 0.9f, floor + 2.3f, lit ? palette::kWindowLit : palette::kWindow);
      continue;
    }
    const int windows = std::max(1, static_cast<int>((w.width - 1.0f) / 2.6f));
    const float pitch = w.width / static_cast<float>(windows);
    for (int k = 0; k < windows; ++k) {
      const float mid = pitch * (static_cast<float>(k) + 0.5f);
      const bool lit = Unit(index, 300 + s * 31 + k * 7 + wallNumber) < 0.18f;
      Pane(b, w, mid - 0.6f, mid + 0.6f, floor + 0.8f, floor + 2.3f, lit ? palette::kWindowLit : palette::kWindow);
    }
  }
}

void ShopFront(MeshBuilder& b, const Wall& w, size_t index, int wallNumber) {
  const Color awning = palette::kShopAwning[Hash(index, 7 + wallNumber) % std::size(palette::kShopAwning)];
  Pane(b, w, 0.6f, w.width - 0.6f, 0.45f, 2.4f, palette::kWindowLit);
  const Vector3 a = w.At(0.4f, 2.5f, 0), c = w.At(w.width - 0.4f, 2.8f, 1.1f);
  b.Box(glm::min(a, c), glm::max(a, c), awning);
}

void Door(MeshBuilder& b, const Wall& w) {
  const float mid = w.width * 0.5f;
  Pane(b, w, mid - 0.6f, mid + 0.6f, 0.0f, 2.3f, palette::kGlass);
}

std::vector<Wall> WallsOf(const Vector3& lo, const Vector3& hi) {
  return {{{lo.x, 0, lo.z}, {1, 0, 0}, {0, 0, -1}, hi.x - lo.x},
          {{hi.x, 0, lo.z}, {0, 0, 1}, {1, 0, 0}, hi.z - lo.z},
          {{hi.x, 0, hi.z}, {-1, 0, 0}, {0, 0, 1}, hi.x - lo.x},
          {{lo.x, 0, hi.z}, {0, 0, -1}, {-1, 0, 0}, hi.z - lo.z}};
}

void RoofDetails(MeshBuilder& b, const Vector3& lo, const Vector3& hi, float roof, Style style, size_t index) {
  b.SetOcclusion({.groundY = roof, .reach = 0.6f, .footDarkening = 0.3f, .undersideDarkening = 0.35f});
  const Vector3 c((lo.x + hi.x) / 2, roof, (lo.z + hi.z) / 2);
  const float w = hi.x - lo.x, d = hi.z - lo.z;
  const Vector3 corner(lo.x + w * 0.28f, roof, lo.z + d * 0.3f);
  if (Unit(index, 11) < 0.55f && style != Style::Tower) {
    b.Box(corner + Vector3(-0.9f, 0, -0.9f), corner + Vector3(0.9f, 0.8f, 0.9f), palette::kStreetMetal,
          MeshBuilder::kBottom);
    b.Cylinder(corner + Vector3(0, 0.8f, 0), 1.1f, 1.9f, 8, palette::kTrunk, Shade(palette::kTrunk, 0.8f));
    b.Cone(corner + Vector3(0, 2.7f, 0), 1.2f, 0.6f, 8, Shade(palette::kTrunk, 0.7f));
  }
  if (Unit(index, 12) < 0.7f) {
    const Vector3 vent(lo.x + w * 0.7f, roof, lo.z + d * 0.65f);
    b.Box(vent - Vector3(0.7f, 0, 0.5f), vent + Vector3(0.7f, 0.9f, 0.5f), palette::kChrome, MeshBuilder::kBottom);
  }
  if (Unit(index, 13) < 0.4f || style == Style::Tower) {
    b.Box(c + Vector3(-1.3f, 0, -1.1f), c + Vector3(1.3f, 2.6f, 1.1f), palette::kKerb, MeshBuilder::kBottom);
  }
  if (style == Style::Tower || Unit(index, 14) < 0.15f) {
    const Vector3 mast = c + Vector3(w * 0.25f, 0, -d * 0.2f);
    b.Box(mast + Vector3(-0.08f, 0, -0.08f), mast + Vector3(0.08f, 7.0f, 0.08f), palette::kStreetMetal,
          MeshBuilder::kBottom);
    b.Box(mast + Vector3(-0.9f, 5.0f, -0.05f), mast + Vector3(0.9f, 5.1f, 0.05f), palette::kStreetMetal);
  }
}

// What a landmark carries over its roof: a striped radio mast with a red
// light, or a pointed golden cap, tall enough to be seen across the town.
void Landmark(MeshBuilder& b, const Vector3& lo, const Vector3& hi, float roof, size_t index) {
  const Vector3 c((lo.x + hi.x) / 2, roof, (lo.z + hi.z) / 2);
  const float w = std::min(hi.x - lo.x, hi.z - lo.z);
  if (index % 2 == 0) {
    for (int k = 0; k < 6; ++k) {
      const float y = roof + 3.0f * static_cast<float>(k), r = 0.9f - 0.12f * static_cast<float>(k);
      b.Box(Vector3(c.x - r, y, c.z - r), Vector3(c.x + r, y + 3.0f, c.z + r),
            k % 2 ? palette::kLanePaint : palette::kDanger, MeshBuilder::kBottom);
    }
    b.Box(Vector3(c.x - 0.35f, roof + 18, c.z - 0.35f), Vector3(c.x + 0.35f, roof + 18.7f, c.z + 0.35f),
          palette::kDanger);
  } else {
    b.Box(Vector3(c.x - w * 0.3f, roof, c.z - w * 0.3f), Vector3(c.x + w * 0.3f, roof + 4, c.z + w * 0.3f),
          palette::kWalls[0], MeshBuilder::kBottom);
    b.Cone(c + Vector3(0, 4, 0), w * 0.36f, w * 0.9f, 8, palette::kCoin);
  }
}

}  // namespace

// A wall is seen when no other building stands within a few metres in front
// of it: onto the street, a yard or a park, not onto its neighbour's wall.
std::vector<std::array<bool, 4>> StreetWalls(const CityLayout& city) {
  constexpr float kFront = 5.0f;
  std::vector<std::array<bool, 4>> walls(city.buildings.size(), {true, true, true, true});
  for (size_t k = 0; k < city.buildings.size(); ++k) {
    const Vector3 lo = city.buildings[k].Min(), hi = city.buildings[k].Max();
    const CityBox fronts[4] = {CityBox::FromMinMax({lo.x, 0, lo.z - kFront}, {hi.x, 1, lo.z}),
                               CityBox::FromMinMax({hi.x, 0, lo.z}, {hi.x + kFront, 1, hi.z}),
                               CityBox::FromMinMax({lo.x, 0, hi.z}, {hi.x, 1, hi.z + kFront}),
                               CityBox::FromMinMax({lo.x - kFront, 0, lo.z}, {lo.x, 1, hi.z})};
    for (size_t other = 0; other < city.buildings.size(); ++other) {
      if (other == k) continue;
      for (int wall = 0; wall < 4; ++wall)
        if (walls[k][wall] && fronts[wall].Overlaps(city.buildings[other])) walls[k][wall] = false;
    }
  }
  return walls;
}

std::vector<bool> LandmarkBuildings(const CityLayout& city) {
  std::vector<bool> landmark(city.buildings.size(), false);
  int best[4] = {-1, -1, -1, -1};
  for (size_t k = 0; k < city.buildings.size(); ++k) {
    const CityBox& box = city.buildings[k];
    const int quarter = (box.center.x > 0 ? 1 : 0) + (box.center.z > 0 ? 2 : 0);
    if (best[quarter] < 0 || box.size.y > city.buildings[best[quarter]].size.y) best[quarter] = static_cast<int>(k);
  }
  for (int k : best)
    if (k >= 0) landmark[k] = true;
  return landmark;
}

BuildingArt BuildingMeshes(const CityBox& box, size_t index, bool landmark, const std::array<bool, 4>& street) {
  const Vector3 lo = box.Min(), hi = box.Max();
  const float height = box.size.y;
  const int storeys = std::max(1, static_cast<int>(std::lround(height / kStorey)));
  const Style style = height >= kTowerFrom ? Style::Tower : height <= kHouseTop ? Style::House : Style::Block;
  const Color wall = palette::kWalls[Hash(index, 1) % std::size(palette::kWalls)];
  const Color roof = Shade(wall, 0.78f);
  const bool shops = style != Style::House || Unit(index, 2) < 0.3f;
  const MeshBuilder::Occlusion foot{.groundY = 0, .reach = 2.2f, .footDarkening = 0.35f, .undersideDarkening = 0.35f};
  MeshBuilder b(foot);
  const bool gable = style == Style::House && Unit(index, 3) < 0.6f;
  if (gable) {
    const bool alongX = box.size.x >= box.size.z;
    const float ridge = std::min(box.size.x, box.size.z) * 0.35f;
    b.Gable({lo.x, 0, lo.z}, {hi.x, height + ridge, hi.z}, height, alongX, wall, Shade(palette::kShopAwning[0], 0.85f));
  } else {
    b.Box(lo, hi, wall, roof, MeshBuilder::kBottom | MeshBuilder::kTop);
    // The cornice is the roof: a lip round the top, the roof's colour on it.
    b.Box({lo.x - 0.2f, height - 0.4f, lo.z - 0.2f}, {hi.x + 0.2f, height + 0.25f, hi.z + 0.2f}, Shade(wall, 0.9f), roof);
  }
  // The plinth: a darker band at the foot.
  b.Box({lo.x - 0.06f, 0, lo.z - 0.06f}, {hi.x + 0.06f, 0.45f, hi.z + 0.06f}, Shade(wall, 0.72f),
        MeshBuilder::kBottom | MeshBuilder::kTop);
  if (landmark) Landmark(b, lo, hi, height + 0.25f, index);
  BuildingArt art;
  art.shell = b.Build();
  b.SetOcclusion(foot);
  const std::vector<Wall> walls = WallsOf(lo, hi);
  for (int k = 0; k < 4; ++k) {
    if (!street[k]) continue;
    WindowRows(b, walls[k], storeys, style, index, k);
    if (shops && Unit(index, 20 + k) < 0.7f)
      ShopFront(b, walls[k], index, k);
    else
      Door(b, walls[k]);
  }
  if (!gable) RoofDetails(b, lo, hi, height + 0.25f, style, index);
  art.detail = b.Build();
  return art;
}

}  // namespace scenes
