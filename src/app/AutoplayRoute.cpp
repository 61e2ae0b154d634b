/*
 * Turns a ride request into ground points to steer through. Plan snaps the bike and the goal to
 * their nearest road edges, prices both ends of each edge, penalties included, and lets
 * ShortestPath choose between them. The chosen nodes become a centre line, which is then shifted
 * into the lane corner by corner. AlongCourse needs no search: it cuts the wanted part out of a
 * line it is given. The helpers measure in x and z only, and nothing is kept between calls.
 */
#include "app/AutoplayRoute.h"

#include <algorithm>
#include <queue>
#include <tuple>

#include "scenes/city/LaneGeometry.h"

namespace app {

namespace {

using engine::Vector3;
using scenes::RoadGraph;

constexpr float kSamePoint = 0.5f;  // metres: closer points are one

float Flat(const Vector3& a, const Vector3& b) { return glm::length(engine::Vector2(a.x - b.x, a.z - b.z)); }

float FlatDot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.z * b.z; }

bool IsZero(const Vector3& v) { return v.x == 0 && v.z == 0; }

// The factor t runs from 0 at the edge's node a to 1 at b and is clamped, so the result never
// leaves the edge; an edge without length gives a. On an edge from (0,0,0) to (10,0,0), the point
// (4,0,3) has t = 40 / 100 and lands on (4,0,0). The height is always that of a.
Vector3 ProjectOnEdge(const RoadGraph& roads, int edge, const Vector3& p) {
  const Vector3 a = roads.nodes()[roads.edges()[edge].a], b = roads.nodes()[roads.edges()[edge].b];
  const Vector3 ab(b.x - a.x, 0, b.z - a.z);
  const float lengthSquared = FlatDot(ab, ab);
  const float t = lengthSquared > 0 ? std::clamp(FlatDot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}

float LaneOffsetOf(const RoadGraph& roads, int edge, bool keepRight) {
  if (!keepRight || edge < 0) return 0;
  const scenes::RoadEdge& road = roads.edges()[edge];
  return scenes::LaneOffset(road, road.lanesPerDirection - 1);  // the inner lane: overtaken cars keep to the kerb
}

// A leg that starts by riding away from where the bike faces.
float TurnBack(const Vector3& from, const Vector3& heading, const Vector3& to) {
  // A negative dot product means more than 90 degrees off the heading. Within kSamePoint the
  // direction says too little to charge for.
  return Flat(from, to) > kSamePoint && FlatDot(to - from, heading) < 0 ? AutoplayRoute::kTurnBackPenalty : 0.0f;
}

// A last leg that runs against the goal's lane.
float WrongSide(const Vector3& from, const Vector3& goal, const Vector3& goalHeading) {
  if (IsZero(goalHeading) || Flat(from, goal) <= kSamePoint) return 0;
  return FlatDot(goal - from, goalHeading) < 0 ? AutoplayRoute::kWrongSidePenalty : 0.0f;
}

// The centre line of the ride: each point with the edge of the stretch that
// leaves it (-1 for the last point).
struct CentrePoint {
  Vector3 point;
  int edge;
};

std::vector<CentrePoint> CentreLine(const RoadGraph& roads, const std::vector<int>& nodes, int fromEdge, int goalEdge,
                                    const RouteRequest& request) {
  std::vector<CentrePoint> line{{ProjectOnEdge(roads, fromEdge, request.from), fromEdge}};
  for (size_t k = 0; k < nodes.size(); ++k) {
    // The last node is left along the goal's edge; with no nodes at all the line is just the two
    // projections.
    const int leaving = k + 1 < nodes.size() ? roads.EdgeBetween(nodes[k], nodes[k + 1]) : goalEdge;
    line.push_back({roads.nodes()[nodes[k]], leaving});
  }
  line.push_back({ProjectOnEdge(roads, goalEdge, request.goal), -1});
  std::vector<CentrePoint> merged;
  for (const CentrePoint& p : line) {
    // Merging keeps neighbouring points at least kSamePoint apart, so every stretch has a
    // direction for OffsetLine. The earlier point stays but takes over the later edge: a bike
    // projected 0.3 m from a node starts on the edge that leaves that node.
    if (!merged.empty() && Flat(merged.back().point, p.point) < kSamePoint)
      merged.back().edge = p.edge;  // one point; the stretch leaving it is the later one
    else
      merged.push_back(p);
  }
  return merged;
}

std::vector<Vector3> OffsetLine(const RoadGraph& roads, const std::vector<CentrePoint>& line,
                                const RouteRequest& request) {
  std::vector<Vector3> route{request.from};
  // The first and last centre points are skipped because the true start and goal stand in for
  // them; they still give the first and last corner their directions.
  for (size_t k = 1; k + 1 < line.size(); ++k) {
    const Vector3 in = scenes::FlatDirection(line[k - 1].point, line[k].point);
    const Vector3 out = scenes::FlatDirection(line[k].point, line[k + 1].point);
    const float offsetIn = LaneOffsetOf(roads, line[k - 1].edge, request.keepRight);
    const float offsetOut = LaneOffsetOf(roads, line[k].edge, request.keepRight);
    route.push_back(scenes::OffsetCorner(line[k].point, in, out, offsetIn, offsetOut));
  }
  route.push_back(request.goal);
  return route;
}

size_t NearestStretch(const std::vector<Vector3>& line, const Vector3& p) {
  size_t best = 0;
  float bestDistance = RoadGraph::kUnreachable;
  for (size_t k = 0; k + 1 < line.size(); ++k) {
    const Vector3 a = line[k], ab(line[k + 1].x - a.x, 0, line[k + 1].z - a.z);
    const float lengthSquared = FlatDot(ab, ab);
    const float t = lengthSquared > 0 ? std::clamp(FlatDot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    const float distance = Flat(p, a + ab * t);
    // The strict comparison lets the earlier stretch win a tie.
    if (distance < bestDistance) best = k, bestDistance = distance;
  }
  return best;
}

}  // namespace

AutoplayRoute::NodePath AutoplayRoute::ShortestPath(const RoadGraph& roads, const std::vector<Entry>& starts,
                                                    const std::vector<Entry>& ends, const Vector3& towards) {
  const int count = static_cast<int>(roads.nodes().size());
  const int target = count;  // one more node, reached from every end at its cost
  auto valid = [&](int node) { return node >= 0 && node < count; };
  auto guess = [&](int node) { return node == target ? 0.0f : Flat(roads.nodes()[node], towards); };
  std::vector<float> cost(count + 1, RoadGraph::kUnreachable), endCost(count, RoadGraph::kUnreachable);
  std::vector<int> previous(count + 1, -1);
  // A node listed twice as an end keeps its cheaper cost; node numbers outside the graph are
  // ignored.
  for (const Entry& end : ends)
    if (valid(end.node)) endCost[end.node] = std::min(endCost[end.node], end.cost);

  using Open = std::tuple<float, float, int>;  // estimate, cost when queued, node
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  auto reach = [&](int node, float through, int from) {
    // Only a real improvement is queued, so equal-cost ways round a loop cannot keep the search
    // going.
    if (through >= cost[node]) return;
    cost[node] = through;
    previous[node] = from;
    open.push({through + guess(node), through, node});
  };
  for (const Entry& start : starts)
    if (valid(start.node)) reach(start.node, start.cost, -1);
  while (!open.empty()) {
    const auto [estimate, queuedCost, node] = open.top();
    open.pop();
    // The target's guess is 0, so once it is on top no queued entry promises less. Leaving here
    // also matters for the arrays: endCost has no entry for the target.
    if (node == target) break;
    // A queued entry cannot be lowered in place, so a cheaper way queues the node again and the
    // older entry is dropped here.
    if (queuedCost > cost[node]) continue;
    // Reaching an end does not finish the search, as another end may be cheaper in total: 30 m
    // ridden plus 65 to go loses to 50 plus 20.
    if (endCost[node] < RoadGraph::kUnreachable) reach(target, cost[node] + endCost[node], node);
    for (int edge : roads.EdgesAt(node)) reach(roads.OtherEnd(edge, node), cost[node] + roads.EdgeLength(edge), node);
  }
  NodePath path;
  if (cost[target] >= RoadGraph::kUnreachable) return path;
  for (int node = previous[target]; node != -1; node = previous[node]) path.nodes.push_back(node);
  std::reverse(path.nodes.begin(), path.nodes.end());
  path.cost = cost[target];
  return path;
}

std::vector<Vector3> AutoplayRoute::Plan(const RoadGraph& roads, const RouteRequest& request) {
  const RoadGraph::RoadHit fromHit = roads.NearestEdge(request.from), goalHit = roads.NearestEdge(request.goal);
  if (fromHit.edge < 0 || goalHit.edge < 0) return {request.from, request.goal};
  const scenes::RoadEdge &fromEdge = roads.edges()[fromHit.edge], &goalEdge = roads.edges()[goalHit.edge];
  std::vector<Entry> starts, ends;
  for (int node : {fromEdge.a, fromEdge.b}) {
    const Vector3& at = roads.nodes()[node];
    // For a bike facing +z, a node 10 m behind costs 10 + 40 = 50 and one 30 m ahead costs 30.
    starts.push_back({node, Flat(request.from, at) + TurnBack(request.from, request.heading, at)});
  }
  for (int node : {goalEdge.a, goalEdge.b}) {
    const Vector3& at = roads.nodes()[node];
    // The same goal is passed as `towards`, so no end costs less than its distance from there, as
    // ShortestPath requires.
    ends.push_back({node, Flat(at, request.goal) + WrongSide(at, request.goal, request.goalHeading)});
  }
  NodePath path = ShortestPath(roads, starts, ends, request.goal);
  if (fromHit.edge == goalHit.edge) {
    // The search always passes through a node, so a ride that stays on one edge has to be priced
    // separately, with the same penalties.
    const float direct = Flat(request.from, request.goal) + TurnBack(request.from, request.heading, request.goal) +
                         WrongSide(request.from, request.goal, request.goalHeading);
    if (direct <= path.cost) path = {{}, direct};
  }
  // The cost, not the node list, tells whether a way was found: the direct ride has no nodes
  // either.
  if (path.cost >= RoadGraph::kUnreachable) return {request.from, request.goal};
  return OffsetLine(roads, CentreLine(roads, path.nodes, fromHit.edge, goalHit.edge, request), request);
}

std::vector<Vector3> AutoplayRoute::AlongCourse(const std::vector<Vector3>& course, const Vector3& from,
                                                const Vector3& goal) {
  std::vector<Vector3> route{from};
  if (course.size() >= 2) {
    const size_t first = NearestStretch(course, from), last = NearestStretch(course, goal);
    // Stretch k ends at point k + 1, so from stretch 1 to stretch 3 the route takes points 2 and
    // 3. When the goal's stretch is the same or an earlier one, nothing is added and the route
    // goes straight to the goal.
    for (size_t k = first + 1; k <= last; ++k) route.push_back(course[k]);
  }
  route.push_back(goal);
  return route;
}

}  // namespace app
