// The road network as a graph: nodes at junctions and along the roads,
// edges with their lanes. Traffic routes, bike starts, customers and the
// reachability of every target are all expressed on it.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Math.h"
#include "scenes/city/CityBox.h"

namespace scenes {

// A straight piece of two-way road between two nodes.
struct RoadEdge {
  int a = -1;
  int b = -1;
  int lanesPerDirection = 1;
  float laneWidth = 3.5f;

  // From the centre line to the kerb.
  float HalfWidth() const { return lanesPerDirection * laneWidth; }
  bool operator==(const RoadEdge&) const = default;
};

class RoadGraph {
 public:
  // Lets a search through a node (all nodes when empty).
  using NodeFilter = std::function<bool(int node)>;
  static constexpr float kUnreachable = 1e30f;

  int AddNode(const engine::Vector3& position);
  int AddEdge(int a, int b, int lanesPerDirection, float laneWidth);

  const std::vector<engine::Vector3>& nodes() const { return nodes_; }
  const std::vector<RoadEdge>& edges() const { return edges_; }
  // Ids of the edges that meet at node.
  const std::vector<int>& EdgesAt(int node) const { return edgesAt_[node]; }
  int OtherEnd(int edge, int node) const;
  // The edge joining a and b, or -1.
  int EdgeBetween(int a, int b) const;
  bool Adjacent(int a, int b) const { return EdgeBetween(a, b) >= 0; }
  float EdgeLength(int edge) const;

  // -1 for an empty graph.
  int NearestNode(const engine::Vector3& point) const;
  // The edge whose centre line passes nearest point on the ground plane.
  struct RoadHit {
    int edge = -1;
    float distance = kUnreachable;
  };
  RoadHit NearestEdge(const engine::Vector3& point) const;
  // On the tarmac of some edge (within its half width of the centre line).
  bool OnCarriageway(const engine::Vector3& point) const;

  // Road distance from `from` to every node; kUnreachable where no road
  // through nodes that `filter` lets pass leads.
  std::vector<float> Distances(int from, const NodeFilter& filter = {}) const;
  // Node ids from `from` to `to` along a shortest road, both included;
  // empty when unreachable.
  std::vector<int> Path(int from, int to, const NodeFilter& filter = {}) const;
  // Every node reachable from node 0 (true for an empty graph).
  bool IsConnected() const;

  bool operator==(const RoadGraph& other) const { return nodes_ == other.nodes_ && edges_ == other.edges_; }

 private:
  std::vector<float> Search(int from, const NodeFilter& filter, std::vector<int>* previous) const;

  std::vector<engine::Vector3> nodes_;
  std::vector<RoadEdge> edges_;
  std::vector<std::vector<int>> edgesAt_;
};

}  // namespace scenes
