/*
 * Plans closed circuits for cars and walkers, and copies the road graph into the network used for
 * chases. Car loops follow rectangles of grid stretches: the junction runs give a ring of road
 * nodes, and each node is then shifted into its lane. Walkers get one loop per block, round its
 * sidewalk. Roads and blocks must be planned first, because the loops are read from them.
 */
#include "scenes/city/TrafficPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>

#include "scenes/city/LaneGeometry.h"
#include "scenes/city/RoadPlanner.h"

namespace scenes {

namespace {

// Bounds the random search, which ends with fewer loops when the grid can't supply enough
// different ones.
constexpr int kLoopAttempts = 400;
constexpr float kWalkPointSpacing = 15.0f;

struct Rectangle {
  int i0, j0, i1, j1;
  auto operator<=>(const Rectangle&) const = default;
};

// Junction nodes round the rectangle, anticlockwise seen from above (east,
// north, west, south); empty when a stretch of it is closed.
std::vector<int> LoopNodes(const CityGrid& grid, const CityLayout& city, const Rectangle& r) {
  // Walks the four sides in turn, each starting at the corner where the last ended. For {0, 0, 2,
  // 1} that is 2 stretches east, 1 north, 2 west and 1 south.
  std::vector<int> nodes;
  int w = r.i1 - r.i0, h = r.j1 - r.j0;
  bool open =
      AppendGridRun(grid, city, r.i0, r.j0, 1, 0, w, nodes) && AppendGridRun(grid, city, r.i1, r.j0, 0, 1, h, nodes) &&
      AppendGridRun(grid, city, r.i1, r.j1, -1, 0, w, nodes) && AppendGridRun(grid, city, r.i0, r.j1, 0, -1, h, nodes);
  if (!open) return {};
  nodes.pop_back();  // back at the first junction
  return nodes;
}

// The nodes form a ring, with the last joined to the first by the modulo. Neighbours must share an
// edge, since the result of EdgeBetween is used as an index unchecked.
TrafficRoute RouteThrough(const RoadGraph& roads, std::vector<int> nodes, int lane) {
  TrafficRoute route;
  route.nodes = std::move(nodes);
  route.lane = lane;
  const int n = static_cast<int>(route.nodes.size());
  for (int k = 0; k < n; ++k) {
    int previous = route.nodes[(k + n - 1) % n], here = route.nodes[k], next = route.nodes[(k + 1) % n];
    const auto& p = roads.nodes();
    // The offsets are taken per edge, because a corner may join roads with different lanes.
    float offsetIn = LaneOffset(roads.edges()[roads.EdgeBetween(previous, here)], lane);
    float offsetOut = LaneOffset(roads.edges()[roads.EdgeBetween(here, next)], lane);
    route.waypoints.push_back(OffsetCorner(p[here], FlatDirection(p[previous], p[here]),
                                           FlatDirection(p[here], p[next]), offsetIn, offsetOut));
  }
  return route;
}

void AddLoop(const CityGrid& grid, CityLayout& city, const Rectangle& r, bool clockwise, int lane) {
  std::vector<int> nodes = LoopNodes(grid, city, r);
  if (nodes.empty()) return;
  // Reversed before the route is built, as the corner offsets depend on the direction of travel.
  if (clockwise) std::reverse(nodes.begin(), nodes.end());
  city.carRoutes.push_back(RouteThrough(city.roads, std::move(nodes), lane));
}

void PlanCarLoops(const CityGrid& grid, CityRandom& random, CityLayout& city) {
  const int last = grid.lines() - 1;
  const int most = std::max(1, grid.config().maxLoopBlocks);
  // The outer ring is driven both ways and doesn't count towards carLoops. It is always complete,
  // because CloseStreets never closes a stretch on the rim.
  AddLoop(grid, city, {0, 0, last, last}, false, 0);
  AddLoop(grid, city, {0, 0, last, last}, true, 1);
  std::set<Rectangle> taken{{0, 0, last, last}};
  int wanted = grid.config().carLoops;
  for (int attempt = 0; attempt < kLoopAttempts && wanted > 0; ++attempt) {
    int i0 = random.Range(0, last), j0 = random.Range(0, last);
    Rectangle r{i0, j0, std::min(last, i0 + random.Range(1, most + 1)), std::min(last, j0 + random.Range(1, most + 1))};
    bool clockwise = random.Chance(0.5f);
    int lane = random.Range(0, 2);
    // A rectangle is used once, whatever its direction or lane. All draws come before this test,
    // so a rejected attempt uses up an attempt but not a wanted loop.
    if (taken.count(r) || LoopNodes(grid, city, r).empty()) continue;
    taken.insert(r);
    AddLoop(grid, city, r, clockwise, lane);
    --wanted;
  }
}

// Along the middle of the sidewalk round the block, a point at every corner
// and every few metres between.
PedestrianLoop WalkRound(const CityGrid& grid, CityRandom& random, int blockIndex, const CityBox& lot) {
  CityBox walk = lot.GrownFlat(grid.config().sidewalkWidth * 0.5f);
  engine::Vector3 lo = walk.Min(), hi = walk.Max();
  std::array<engine::Vector3, 4> corners{engine::Vector3(lo.x, 0, lo.z), engine::Vector3(hi.x, 0, lo.z),
                                         engine::Vector3(hi.x, 0, hi.z), engine::Vector3(lo.x, 0, hi.z)};
  PedestrianLoop loop;
  loop.block = blockIndex;
  for (int side = 0; side < 4; ++side) {
    engine::Vector3 a = corners[side], b = corners[(side + 1) % 4];
    int pieces = std::max(1, static_cast<int>(std::lround(glm::length(b - a) / kWalkPointSpacing)));
    // Leaves out the end of each side, which the next side adds as its start, so no corner appears
    // twice. A 70 m side gets 5 pieces of 14 m.
    for (int k = 0; k < pieces; ++k) loop.waypoints.push_back(a + (b - a) * (float(k) / pieces));
  }
  if (random.Chance(0.5f)) std::reverse(loop.waypoints.begin(), loop.waypoints.end());
  return loop;
}

}  // namespace

void PlanTraffic(const CityGrid& grid, CityRandom& random, CityLayout& city) {
  PlanCarLoops(grid, random, city);
  for (int b = 0; b < static_cast<int>(city.blocks.size()); ++b)
    city.pedestrianLoops.push_back(WalkRound(grid, random, b, city.blocks[b].lot));
}

// Nodes are added in graph order because the links reuse the graph's node ids; lanes and widths
// are not carried over.
engine::RoadNetwork ChaseNetwork(const RoadGraph& roads) {
  engine::RoadNetwork network;
  for (const engine::Vector3& node : roads.nodes()) network.AddNode(node);
  for (const RoadEdge& edge : roads.edges()) network.Link(edge.a, edge.b);
  return network;
}

}  // namespace scenes
