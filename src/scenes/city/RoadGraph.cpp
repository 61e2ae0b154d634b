/*
 * Keeps the roads as nodes and two-way edges named by their index, and answers nearest-road,
 * distance and route questions on the ground plane, ignoring height. Each node has a list of the
 * edges that meet there, which adding nodes and edges keeps in step. Distances and paths both come
 * from one shortest-path search, and the connectivity test builds on those distances.
 */
#include "scenes/city/RoadGraph.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace scenes {

namespace {

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}

// Projects p onto the line and clamps to the ends; a segment of no length is treated as the point
// a. For a (0, 0), b (10, 0) and p (13, 4), t is cut from 1.3 to 1 and the distance is 5.
float DistanceToSegment(const engine::Vector3& p, const engine::Vector3& a, const engine::Vector3& b) {
  engine::Vector2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
  float lengthSquared = glm::dot(ab, ab);
  float t = lengthSquared > 0 ? std::clamp(glm::dot(ap, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return glm::length(ap - ab * t);
}

}  // namespace

int RoadGraph::AddNode(const engine::Vector3& position) {
  nodes_.push_back(position);
  edgesAt_.emplace_back();
  return static_cast<int>(nodes_.size()) - 1;
}

// Both nodes must already exist, as their edge lists are indexed unchecked. Listing the edge at
// both ends is what lets searches cross it either way.
int RoadGraph::AddEdge(int a, int b, int lanesPerDirection, float laneWidth) {
  edges_.push_back({a, b, lanesPerDirection, laneWidth});
  int id = static_cast<int>(edges_.size()) - 1;
  edgesAt_[a].push_back(id);
  edgesAt_[b].push_back(id);
  return id;
}

// The node must be one of the edge's ends; for any other the result is simply a.
int RoadGraph::OtherEnd(int edge, int node) const {
  const RoadEdge& e = edges_[edge];
  return e.a == node ? e.b : e.a;
}

int RoadGraph::EdgeBetween(int a, int b) const {
  if (a < 0 || a >= static_cast<int>(nodes_.size())) return -1;
  for (int e : edgesAt_[a])
    if (OtherEnd(e, a) == b) return e;
  return -1;
}

float RoadGraph::EdgeLength(int edge) const { return FlatDistance(nodes_[edges_[edge].a], nodes_[edges_[edge].b]); }

int RoadGraph::NearestNode(const engine::Vector3& point) const {
  int best = -1;
  float bestDistance = kUnreachable;
  for (int i = 0; i < static_cast<int>(nodes_.size()); ++i) {
    float d = FlatDistance(point, nodes_[i]);
    if (d < bestDistance) best = i, bestDistance = d;
  }
  return best;
}

RoadGraph::RoadHit RoadGraph::NearestEdge(const engine::Vector3& point) const {
  RoadHit hit;
  for (int i = 0; i < static_cast<int>(edges_.size()); ++i) {
    float d = DistanceToSegment(point, nodes_[edges_[i].a], nodes_[edges_[i].b]);
    if (d < hit.distance) hit = {i, d};
  }
  return hit;
}

// Distance is measured to the segment, so the tarmac also reaches a half width beyond each end.
bool RoadGraph::OnCarriageway(const engine::Vector3& point) const {
  for (const RoadEdge& e : edges_)
    if (DistanceToSegment(point, nodes_[e.a], nodes_[e.b]) <= e.HalfWidth()) return true;
  return false;
}

std::vector<float> RoadGraph::Search(int from, const NodeFilter& filter, std::vector<int>* previous) const {
  std::vector<float> distance(nodes_.size(), kUnreachable);
  if (previous) previous->assign(nodes_.size(), -1);
  // The start must pass the filter too, otherwise every node stays unreachable.
  if (from < 0 || from >= static_cast<int>(nodes_.size()) || (filter && !filter(from))) return distance;
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  distance[from] = 0;
  open.push({0.0f, from});
  while (!open.empty()) {
    auto [d, node] = open.top();
    open.pop();
    // A node is queued again whenever a shorter way is found, so older, longer entries are skipped
    // here.
    if (d > distance[node]) continue;
    for (int e : edgesAt_[node]) {
      int next = OtherEnd(e, node);
      if (filter && !filter(next)) continue;
      float through = d + EdgeLength(e);
      if (through >= distance[next]) continue;
      distance[next] = through;
      if (previous) (*previous)[next] = node;
      open.push({through, next});
    }
  }
  return distance;
}

std::vector<float> RoadGraph::Distances(int from, const NodeFilter& filter) const {
  return Search(from, filter, nullptr);
}

// Follows the predecessors back from the target until the -1 of the start, then reverses. When
// from equals to, the path is that single node.
std::vector<int> RoadGraph::Path(int from, int to, const NodeFilter& filter) const {
  std::vector<int> previous;
  std::vector<float> distance = Search(from, filter, &previous);
  if (to < 0 || to >= static_cast<int>(nodes_.size()) || distance[to] >= kUnreachable) return {};
  std::vector<int> path;
  for (int node = to; node != -1; node = previous[node]) path.push_back(node);
  std::reverse(path.begin(), path.end());
  return path;
}

// Edges run both ways, so reaching every node from node 0 is enough to prove that any two are
// joined.
bool RoadGraph::IsConnected() const {
  if (nodes_.empty()) return true;
  std::vector<float> distance = Distances(0);
  return std::none_of(distance.begin(), distance.end(), [](float d) { return d >= kUnreachable; });
}

}  // namespace scenes
