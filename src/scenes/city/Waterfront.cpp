#include "scenes/city/Waterfront.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {

using engine::Vector3;

constexpr float kRoadSurface = 0.02f;
constexpr float kSeaReach = 900;     // metres out from the quay: past the farthest draw distance
constexpr float kSeaDepth = 6;       // below the water line, for the quay wall's foot
constexpr float kLampSpacing = 30;   // along the quay's edge
constexpr int kLampsPerBench = 2;
constexpr float kEdgeSetback = 1.2f; // from the quay's edge to the lamps and benches

struct QuayPlan {
  const CityGrid& grid;
  CityLayout& city;
  float roadZ = 0;     // the quay road's centre line
  float halfWidth = 0; // of its carriageway
};

// A straight road from node `from` to node `to`, with nodes about every
// nodeSpacing metres between them, over the given carriageway.
RoadSegment LayRoad(QuayPlan& plan, int from, int to, const CityBox& carriageway) {
  RoadGraph& roads = plan.city.roads;
  RoadSegment segment;
  segment.from = from;
  segment.to = to;
  segment.lanesPerDirection = plan.grid.config().streetLanes;
  segment.laneWidth = plan.grid.config().laneWidth;
  segment.carriageway = carriageway;
  const Vector3 a = roads.nodes()[from], b = roads.nodes()[to];
  const int pieces = std::max(1, static_cast<int>(std::lround(glm::length(b - a) / plan.grid.config().nodeSpacing)));
  segment.nodes.push_back(from);
  for (int k = 1; k < pieces; ++k) segment.nodes.push_back(roads.AddNode(a + (b - a) * (float(k) / pieces)));
  segment.nodes.push_back(to);
  for (size_t k = 0; k + 1 < segment.nodes.size(); ++k)
    segment.edges.push_back(
        roads.AddEdge(segment.nodes[k], segment.nodes[k + 1], segment.lanesPerDirection, segment.laneWidth));
  return segment;
}

// The quay road's junctions over each street's line, west to east.
std::vector<int> LayQuayJunctions(QuayPlan& plan, const std::vector<int>& lines) {
  std::vector<int> nodes;
  for (int line : lines) {
    const float x = plan.grid.Line(line);
    const int node = plan.city.roads.AddNode({x, 0, plan.roadZ});
    nodes.push_back(node);
    const float side = 2 * plan.halfWidth;
    plan.city.waterfront.junctions.push_back({node, {{x, 0.01f, plan.roadZ}, {side, kRoadSurface, side}}});
  }
  return nodes;
}

void LayQuayRoad(QuayPlan& plan, const std::vector<int>& lines, const std::vector<int>& junctions) {
  for (size_t k = 0; k + 1 < junctions.size(); ++k) {
    const float west = plan.grid.Line(lines[k]) + plan.halfWidth, east = plan.grid.Line(lines[k + 1]) - plan.halfWidth;
    const CityBox carriageway = CityBox::FromMinMax({west, 0, plan.roadZ - plan.halfWidth},
                                                    {east, kRoadSurface, plan.roadZ + plan.halfWidth});
    plan.city.waterfront.roads.push_back(LayRoad(plan, junctions[k], junctions[k + 1], carriageway));
  }
}

// Each street leaves the ring road's junction northwards and ends at the quay road's.
void LayStreetsDown(QuayPlan& plan, const std::vector<int>& lines, const std::vector<int>& junctions) {
  const int ring = plan.grid.lines() - 1;
  const float ringKerb = plan.grid.Line(ring) + plan.grid.HalfWidth(ring);
  for (size_t k = 0; k < lines.size(); ++k) {
    const float x = plan.grid.Line(lines[k]);
    const CityBox carriageway = CityBox::FromMinMax({x - plan.halfWidth, 0, ringKerb},
                                                    {x + plan.halfWidth, kRoadSurface, plan.roadZ - plan.halfWidth});
    plan.city.waterfront.roads.push_back(LayRoad(plan, plan.grid.Junction(lines[k], ring), junctions[k], carriageway));
  }
}

StreetItem QuayItem(StreetItemKind kind, float x, float z, const Vector3& facing, float halfDepth, float halfLength) {
  StreetItem item;
  item.kind = kind;
  item.position = {x, 0, z};
  item.facing = facing;
  item.halfDepth = halfDepth;
  item.halfLength = halfLength;
  return item;
}

// Lamps along the edge, their arms over the walk, and a bench looking out
// to sea between every other pair.
void FurnishQuay(Waterfront& front) {
  const float z = front.quay.Max().z - kEdgeSetback;
  const float west = front.quay.Min().x + kLampSpacing * 0.5f, east = front.quay.Max().x;
  int count = 0;
  for (float x = west; x < east; x += kLampSpacing, ++count) {
    front.furniture.push_back(QuayItem(StreetItemKind::Lamp, x, z, {0, 0, 1}, 0.2f, 0.2f));
    if (count % kLampsPerBench == 0 && x + kLampSpacing < east)
      front.furniture.push_back(QuayItem(StreetItemKind::Bench, x + kLampSpacing * 0.5f, z, {0, 0, 1}, 0.35f, 0.9f));
  }
}

}  // namespace

void PlanWaterfront(const CityGrid& grid, CityLayout& city) {
  const CityConfig& config = grid.config();
  std::vector<int> lines = config.quayStreetLines;
  std::sort(lines.begin(), lines.end());
  lines.erase(std::remove_if(lines.begin(), lines.end(), [&](int line) { return line < 0 || line >= grid.lines(); }),
              lines.end());
  if (lines.size() < 2) return;  // one street down would make the quay road a dead end
  QuayPlan plan{grid, city, grid.Line(grid.lines() - 1) + config.quayRoadGap, config.streetLanes * config.laneWidth};
  const std::vector<int> junctions = LayQuayJunctions(plan, lines);
  LayQuayRoad(plan, lines, junctions);
  LayStreetsDown(plan, lines, junctions);

  Waterfront& front = city.waterfront;
  const float edge = city.playArea.Max().z;
  const Vector3 groundMin = city.ground.Min(), groundMax = city.ground.Max();
  city.ground = CityBox::FromMinMax(groundMin, {groundMax.x, groundMax.y, edge});
  front.quay = CityBox::FromMinMax({groundMin.x, -config.waterDrop, plan.roadZ + plan.halfWidth}, {groundMax.x, 0, edge});
  front.waterLine = -config.waterDrop;
  front.sea = CityBox::FromMinMax({groundMin.x, front.waterLine - kSeaDepth, edge},
                                  {groundMax.x, front.waterLine, edge + kSeaReach});
  FurnishQuay(front);
}

}  // namespace scenes
