#include "scenes/city/CityGenerator.h"

#include "scenes/city/BlockPlanner.h"
#include "scenes/city/CityGrid.h"
#include "scenes/city/CityRandom.h"
#include "scenes/city/DrivingCoursePlanner.h"
#include "scenes/city/MissionPlanner.h"
#include "scenes/city/RoadPlanner.h"
#include "scenes/city/StreetFurniture.h"
#include "scenes/city/TrafficPlanner.h"
#include "scenes/city/Waterfront.h"

namespace scenes {

namespace {

// Each stage draws from its own stream, so retuning one stage (more car
// loops, say) leaves what the others made unchanged.
enum class Stage : uint32_t { Roads = 1, Blocks, Traffic, Missions, DrivingTests, Furniture };

CityRandom StreamFor(uint32_t seed, Stage stage) {
  return CityRandom(seed * 0x9E3779B9u + static_cast<uint32_t>(stage) * 0x85EBCA6Bu);
}

void SetBounds(const CityGrid& grid, CityLayout& city) {
  const CityConfig& config = grid.config();
  float edge = grid.BuiltExtent() + config.playAreaMargin;
  city.playArea = CityBox::FromMinMax({-edge, -config.playAreaDepth, -edge}, {edge, config.playAreaHeight, edge});
  float groundEdge = edge + config.groundMargin;
  city.ground = CityBox::FromMinMax({-groundEdge, -1, -groundEdge}, {groundEdge, 0, groundEdge});
}

}  // namespace

CityLayout GenerateCity(const CityConfig& config) {
  CityLayout city;
  city.seed = config.seed;
  city.sidewalkWidth = config.sidewalkWidth;
  CityGrid grid(config);
  CityRandom roads = StreamFor(config.seed, Stage::Roads);
  PlanRoads(grid, roads, city);
  CityRandom blocks = StreamFor(config.seed, Stage::Blocks);
  PlanBlocks(grid, blocks, city);
  CityRandom traffic = StreamFor(config.seed, Stage::Traffic);
  PlanTraffic(grid, traffic, city);
  CityRandom missions = StreamFor(config.seed, Stage::Missions);
  PlanMissions(grid, missions, city);
  CityRandom tests = StreamFor(config.seed, Stage::DrivingTests);
  PlanDrivingTests(grid, tests, city);
  // Last: the furniture keeps clear of everything placed before it.
  CityRandom furniture = StreamFor(config.seed, Stage::Furniture);
  PlanStreetFurniture(furniture, city);
  SetBounds(grid, city);
  // After the bounds, which it cuts back, and on its own: it draws no chance.
  if (config.waterfront) PlanWaterfront(grid, city);
  return city;
}

}  // namespace scenes
