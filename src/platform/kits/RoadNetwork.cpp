/*
 * Holds road points as an undirected graph and finds shortest paths over it. FromRoutes turns each
 * usable route into a ring of nodes, then JoinRoutes ties different rings together where their
 * points come close. A node id is an index into both nodes_ and links_, so the two must grow
 * together. Distances ignore height in the nearest-point search, the joining and the path costs
 * alike.
 */
#include "platform/kits/RoadNetwork.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <utility>

#include "platform/engine/Transform.h"

namespace engine {

namespace {
constexpr float kFar = std::numeric_limits<float>::max();

float FlatDistance(const Vector3& a, const Vector3& b) { return glm::length(Vector3(a.x - b.x, 0, a.z - b.z)); }
}  // namespace

int RoadNetwork::AddNode(const Vector3& position) {
  nodes_.push_back(position);
  links_.emplace_back();
  return static_cast<int>(nodes_.size()) - 1;
}

void RoadNetwork::Link(int a, int b) {
  const int count = static_cast<int>(nodes_.size());
  // Testing one direction is enough for a duplicate, because both directions are written together
  // below.
  if (a < 0 || b < 0 || a >= count || b >= count || a == b || Linked(a, b)) return;
  links_[a].push_back(b);
  links_[b].push_back(a);
}

bool RoadNetwork::Linked(int a, int b) const {
  if (a < 0 || a >= static_cast<int>(links_.size())) return false;
  return std::find(links_[a].begin(), links_[a].end(), b) != links_[a].end();
}

int RoadNetwork::NearestNode(const Vector3& point) const {
  int nearest = -1;
  float best = kFar;
  // The strict comparison keeps the lowest id when two nodes are equally near.
  for (int k = 0; k < static_cast<int>(nodes_.size()); ++k)
    if (const float d = FlatDistance(nodes_[k], point); d < best) {
      best = d;
      nearest = k;
    }
  return nearest;
}

// A* with the straight-line distance, which never overestimates a road.
std::vector<int> RoadNetwork::Route(int from, int to) const {
  const int count = static_cast<int>(nodes_.size());
  if (from < 0 || to < 0 || from >= count || to >= count) return {};
  std::vector<float> cost(count, kFar);
  std::vector<int> previous(count, -1);
  using Entry = std::pair<float, int>;  // estimated total, node
  // std::greater turns the queue into a min-heap, so the smallest estimated total is on top.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[from] = 0;
  open.emplace(FlatDistance(nodes_[from], nodes_[to]), from);
  while (!open.empty()) {
    const int node = open.top().second;
    open.pop();
    if (node == to) break;
    for (int next : links_[node]) {
      const float through = cost[node] + FlatDistance(nodes_[node], nodes_[next]);
      // An improved node is queued again while its older entry stays behind. When that entry
      // surfaces, the node's neighbours already have costs at least as good, so it changes
      // nothing.
      if (through >= cost[next]) continue;
      cost[next] = through;
      previous[next] = node;
      open.emplace(through + FlatDistance(nodes_[next], nodes_[to]), next);
    }
  }
  if (cost[to] == kFar) return {};
  std::vector<int> route;
  // The start keeps -1 as its predecessor, which ends the walk; when from equals to the route is
  // that single node.
  for (int node = to; node != -1; node = previous[node]) route.push_back(node);
  std::reverse(route.begin(), route.end());
  return route;
}

RoadNetwork RoadNetwork::FromRoutes(const std::vector<Ref<Transform>>& routes, float joinDistance) {
  RoadNetwork network;
  std::vector<int> routeOf;
  for (int r = 0; r < static_cast<int>(routes.size()); ++r) {
    const Transform* route = routes[r].get();
    if (!route || route->IsDestroyed() || route->childCount() < 2) continue;
    const int first = static_cast<int>(network.nodes_.size());
    for (int k = 0; k < route->childCount(); ++k) {
      network.AddNode(route->GetChild(k)->position());
      routeOf.push_back(r);
      if (k > 0) network.Link(first + k - 1, first + k);
    }
    // With only two points this repeats the link just made, and Link drops it.
    network.Link(static_cast<int>(network.nodes_.size()) - 1, first);  // closed route
  }
  network.JoinRoutes(routeOf, joinDistance);
  return network;
}

// Points are sorted into square cells of the join distance, so each is
// compared only with the points of its own and the neighbouring cells.
void RoadNetwork::JoinRoutes(const std::vector<int>& routeOf, float joinDistance) {
  // Written as a negation so that NaN is refused along with zero and negative distances.
  if (!(joinDistance > 0)) return;
  std::map<std::pair<long, long>, std::vector<int>> cells;
  auto cellOf = [&](const Vector3& p) {
    // Flooring keeps cells equally wide across zero: at a join distance of 16, x = -1 falls in
    // cell -1 and x = 1 in cell 0.
    return std::pair<long, long>(std::lround(std::floor(p.x / joinDistance)),
                                 std::lround(std::floor(p.z / joinDistance)));
  };
  for (int k = 0; k < static_cast<int>(nodes_.size()); ++k) cells[cellOf(nodes_[k])].push_back(k);
  for (int a = 0; a < static_cast<int>(nodes_.size()); ++a) {
    const auto [cx, cz] = cellOf(nodes_[a]);
    // Points closer than one cell width differ by at most one cell on each axis, so these nine
    // cells suffice.
    for (long dx = -1; dx <= 1; ++dx)
      for (long dz = -1; dz <= 1; ++dz) {
        const auto cell = cells.find({cx + dx, cz + dz});
        if (cell == cells.end()) continue;
        for (int b : cell->second)
          if (b > a && routeOf[a] != routeOf[b] && FlatDistance(nodes_[a], nodes_[b]) < joinDistance) Link(a, b);
      }
  }
}

}  // namespace engine
