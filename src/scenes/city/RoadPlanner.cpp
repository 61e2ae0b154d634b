/*
 * Turns the grid into a road network. All stretches between neighbouring junctions are listed
 * first, and some streets are closed at random. Then the junctions become graph nodes, and each
 * open stretch becomes a segment with its own nodes in between, its edges and its carriageway box.
 * The grid remembers which segment lies on which stretch, and grid runs are later traced through
 * that record.
 */
#include "scenes/city/RoadPlanner.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {

// A stretch between neighbouring junctions before the graph exists.
struct Stretch {
  int i = 0, j = 0;
  bool alongX = true;
  bool open = true;

  int EndI() const { return alongX ? i + 1 : i; }
  int EndJ() const { return alongX ? j : j + 1; }
  int Line() const { return alongX ? j : i; }  // the grid line it runs on
};

// Each junction adds only its stretches towards higher i and higher j, so none is listed twice. A
// grid of 4 lines gives 24.
std::vector<Stretch> AllStretches(const CityGrid& grid) {
  std::vector<Stretch> stretches;
  for (int j = 0; j < grid.lines(); ++j)
    for (int i = 0; i < grid.lines(); ++i) {
      if (i + 1 < grid.lines()) stretches.push_back({i, j, true, true});
      if (j + 1 < grid.lines()) stretches.push_back({i, j, false, true});
    }
  return stretches;
}

std::vector<int> JunctionDegrees(const CityGrid& grid, const std::vector<Stretch>& stretches) {
  std::vector<int> degree(grid.lines() * grid.lines(), 0);
  for (const Stretch& s : stretches)
    if (s.open) ++degree[grid.Junction(s.i, s.j)], ++degree[grid.Junction(s.EndI(), s.EndJ())];
  return degree;
}

// Merges the two ends of each open stretch into one group, then checks that every junction shares
// the group of junction 0. A junction without open stretches stays alone and fails the test.
bool JunctionsConnected(const CityGrid& grid, const std::vector<Stretch>& stretches) {
  const int count = grid.lines() * grid.lines();
  std::vector<int> group(count);
  for (int k = 0; k < count; ++k) group[k] = k;
  auto find = [&](int k) {
    while (group[k] != k) k = group[k] = group[group[k]];
    return k;
  };
  for (const Stretch& s : stretches)
    if (s.open) group[find(grid.Junction(s.i, s.j))] = find(grid.Junction(s.EndI(), s.EndJ()));
  int root = find(0);
  for (int k = 1; k < count; ++k)
    if (find(k) != root) return false;
  return true;
}

// Closing keeps every junction a crossing or a T (no dead ends, no bare
// corners) and the network in one piece; avenues always stay open.
void CloseStreets(const CityGrid& grid, CityRandom& random, std::vector<Stretch>& stretches) {
  std::vector<int> candidates;
  for (int k = 0; k < static_cast<int>(stretches.size()); ++k)
    if (!grid.IsAvenue(stretches[k].Line())) candidates.push_back(k);
  random.Shuffle(candidates);
  int closed = 0;
  // Fewer streets than configured are closed when the candidates run out first.
  for (int k : candidates) {
    if (closed >= grid.config().closedStreets) break;
    Stretch& s = stretches[k];
    // Counted afresh for each candidate, because earlier closures have lowered some degrees.
    std::vector<int> degree = JunctionDegrees(grid, stretches);
    // Both ends need four open stretches so that three remain. Junctions on the rim have three at
    // most, so no stretch that touches the rim is ever closed.
    if (degree[grid.Junction(s.i, s.j)] <= 3 || degree[grid.Junction(s.EndI(), s.EndJ())] <= 3) continue;
    // Closed on trial, and opened again if that splits the network.
    s.open = false;
    if (JunctionsConnected(grid, stretches))
      ++closed;
    else
      s.open = true;
  }
}

// The box stops at the edges of the crossing roads, so it doesn't overlap the junction squares.
// Between junctions at x 0 and 60, with crossing half widths 3.5 and 7, it runs from 3.5 to 53.
CityBox CarriagewayOf(const CityGrid& grid, const Stretch& s) {
  constexpr float kSurface = 0.02f;
  float half = grid.HalfWidth(s.Line());
  engine::Vector3 a = grid.JunctionPosition(s.i, s.j), b = grid.JunctionPosition(s.EndI(), s.EndJ());
  if (s.alongX)
    return CityBox::FromMinMax({a.x + grid.HalfWidth(s.i), 0, a.z - half},
                               {b.x - grid.HalfWidth(s.EndI()), kSurface, a.z + half});
  return CityBox::FromMinMax({a.x - half, 0, a.z + grid.HalfWidth(s.j)},
                             {a.x + half, kSurface, b.z - grid.HalfWidth(s.EndJ())});
}

// Needs the junction nodes in the graph already, and adds only those in between. Entry k of the
// segment's edges joins its nodes k and k + 1.
RoadSegment BuildSegment(const CityGrid& grid, const Stretch& s, RoadGraph& roads) {
  RoadSegment segment;
  segment.from = grid.Junction(s.i, s.j);
  segment.to = grid.Junction(s.EndI(), s.EndJ());
  segment.lanesPerDirection = grid.Lanes(s.Line());
  segment.laneWidth = grid.config().laneWidth;
  segment.carriageway = CarriagewayOf(grid, s);
  engine::Vector3 a = roads.nodes()[segment.from], b = roads.nodes()[segment.to];
  // Rounds to the nearest whole number of pieces, so the real spacing varies: 60 m at a spacing of
  // 25 gives 2 pieces of 30 m. At least one piece keeps a short stretch joined.
  int pieces = std::max(1, static_cast<int>(std::lround(glm::length(b - a) / grid.config().nodeSpacing)));
  segment.nodes.push_back(segment.from);
  for (int k = 1; k < pieces; ++k) segment.nodes.push_back(roads.AddNode(a + (b - a) * (float(k) / pieces)));
  segment.nodes.push_back(segment.to);
  for (size_t k = 0; k + 1 < segment.nodes.size(); ++k)
    segment.edges.push_back(
        roads.AddEdge(segment.nodes[k], segment.nodes[k + 1], segment.lanesPerDirection, segment.laneWidth));
  return segment;
}

void BuildJunctions(const CityGrid& grid, CityLayout& city) {
  for (int j = 0; j < grid.lines(); ++j)
    for (int i = 0; i < grid.lines(); ++i) {
      engine::Vector3 p = grid.JunctionPosition(i, j);
      // Centred at 0.01 with a height of 0.02, the square has its top level with the carriageways.
      city.junctions.push_back(
          {grid.Junction(i, j), {{p.x, 0.01f, p.z}, {2 * grid.HalfWidth(i), 0.02f, 2 * grid.HalfWidth(j)}}});
    }
}

}  // namespace

void PlanRoads(CityGrid& grid, CityRandom& random, CityLayout& city) {
  std::vector<Stretch> stretches = AllStretches(grid);
  CloseStreets(grid, random, stretches);
  // Junction nodes go in before any others, because BuildSegment uses the grid's junction numbers
  // directly as node ids.
  for (int j = 0; j < grid.lines(); ++j)
    for (int i = 0; i < grid.lines(); ++i) city.roads.AddNode(grid.JunctionPosition(i, j));
  for (const Stretch& s : stretches) {
    if (!s.open) continue;
    // The index is taken before the push, so it is the place the new segment will get.
    grid.SetSegment(s.i, s.j, s.alongX, static_cast<int>(city.segments.size()));
    city.segments.push_back(BuildSegment(grid, s, city.roads));
  }
  BuildJunctions(grid, city);
}

bool AppendGridRun(const CityGrid& grid, const CityLayout& city, int i, int j, int di, int dj, int steps,
                   std::vector<int>& nodes) {
  // Gathered apart from nodes, so that a closed stretch halfway leaves the caller's list
  // untouched.
  std::vector<int> run;
  for (int step = 0; step < steps; ++step, i += di, j += dj) {
    int index = grid.SegmentTowards(i, j, di, dj);
    if (index < 0) return false;
    const RoadSegment& segment = city.segments[index];
    std::vector<int> along = segment.nodes;
    // Segments store their nodes in one direction only, so a run the other way reads them
    // backwards.
    if (segment.from != grid.Junction(i, j)) std::reverse(along.begin(), along.end());
    for (int node : along)
      if (run.empty() ? (nodes.empty() || nodes.back() != node) : run.back() != node) run.push_back(node);
  }
  nodes.insert(nodes.end(), run.begin(), run.end());
  return true;
}

}  // namespace scenes
