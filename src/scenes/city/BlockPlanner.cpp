/*
 * Walks the grid block by block, works out each lot between its roads, and either leaves it as a
 * park or splits it into cells that may each take one building. All choices draw from the one
 * CityRandom passed down, so adding, dropping or moving a draw changes everything planned after
 * it. Results are appended to the layout; buildings go into one flat list with no link back to
 * their block.
 */
#include "scenes/city/BlockPlanner.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {

constexpr float kLotSurface = 0.02f;
constexpr float kMinBuildingSide = 6.0f;
constexpr float kMaxPlotInset = 1.5f;
constexpr int kMinStoreys = 2;
constexpr int kOutskirtStoreys = 3;
constexpr int kDowntownExtraStoreys = 15;

// The lot lies between grid lines `column` and `column + 1`, less half of each road and a sidewalk
// on both sides. The roads may differ in width, so each side uses its own line's half width.
CityBox LotOf(const CityGrid& grid, int column, int row) {
  const float sidewalk = grid.config().sidewalkWidth;
  engine::Vector3 min(grid.Line(column) + grid.HalfWidth(column) + sidewalk, 0,
                      grid.Line(row) + grid.HalfWidth(row) + sidewalk);
  engine::Vector3 max(grid.Line(column + 1) - grid.HalfWidth(column + 1) - sidewalk, kLotSurface,
                      grid.Line(row + 1) - grid.HalfWidth(row + 1) - sidewalk);
  return CityBox::FromMinMax(min, max);
}

// Towers downtown, low houses at the edge of town.
int StoreyCount(const CityGrid& grid, CityRandom& random, float x, float z) {
  float edge = grid.BuiltExtent() * std::sqrt(2.0f);
  // 1 at the origin, falling evenly to 0 at the corner distance. Halfway out, 15 * 0.5 = 7.5
  // rounds to 8, which makes the tallest choice 3 + 8 = 11 storeys.
  float downtown = std::max(0.0f, 1.0f - std::sqrt(x * x + z * z) / edge);
  int most = kOutskirtStoreys + static_cast<int>(std::lround(kDowntownExtraStoreys * downtown));
  return random.Range(kMinStoreys, most + 1);
}

void AddPlot(const CityGrid& grid, CityRandom& random, engine::Vector2 min, engine::Vector2 max,
             std::vector<CityBox>& buildings) {
  const CityConfig& config = grid.config();
  if (random.Chance(config.yardShare)) return;
  // Each side gets its own inset, so fronts do not line up. In these Vector2 values y holds the
  // world's z.
  min += engine::Vector2(random.Range(0.0f, kMaxPlotInset), random.Range(0.0f, kMaxPlotInset));
  max -= engine::Vector2(random.Range(0.0f, kMaxPlotInset), random.Range(0.0f, kMaxPlotInset));
  // Plots too narrow after the insets stay empty. This also drops cells whose size came out
  // negative on a small lot.
  if (max.x - min.x < kMinBuildingSide || max.y - min.y < kMinBuildingSide) return;
  engine::Vector2 mid = (min + max) * 0.5f;
  float height = static_cast<float>(StoreyCount(grid, random, mid.x, mid.y)) * config.storeyHeight;
  buildings.push_back(CityBox::OnGround(mid.x, mid.y, {max.x - min.x, height, max.y - min.y}));
}

void AddBuildings(const CityGrid& grid, CityRandom& random, const CityBox& lot, std::vector<CityBox>& buildings) {
  const CityConfig& config = grid.config();
  engine::Vector3 lo = lot.Min(), hi = lot.Max();
  engine::Vector2 min(lo.x + config.buildingSetback, lo.z + config.buildingSetback);
  engine::Vector2 max(hi.x - config.buildingSetback, hi.z - config.buildingSetback);
  int columns = random.Range(1, 4), rows = random.Range(1, 4);
  // Alleys lie only between cells, so n cells lose n - 1 of them: a 40 m span with 3 columns and 2
  // m alleys gives (40 - 4) / 3 = 12 m cells, starting at 0, 14 and 28.
  engine::Vector2 cell((max.x - min.x - (columns - 1) * config.alleyWidth) / columns,
                       (max.y - min.y - (rows - 1) * config.alleyWidth) / rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      engine::Vector2 start = min + engine::Vector2(c, r) * (cell + engine::Vector2(config.alleyWidth));
      AddPlot(grid, random, start, start + cell, buildings);
    }
}

}  // namespace

void PlanBlocks(const CityGrid& grid, CityRandom& random, CityLayout& city) {
  for (int row = 0; row < grid.config().blocksPerSide; ++row)
    for (int column = 0; column < grid.config().blocksPerSide; ++column) {
      CityBlock block{column, row, LotOf(grid, column, row), random.Chance(grid.config().parkShare)};
      if (!block.park) AddBuildings(grid, random, block.lot, city.buildings);
      city.blocks.push_back(block);
    }
}

}  // namespace scenes
