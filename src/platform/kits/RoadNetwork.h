// The roads a chase vehicle may drive, as a graph: points on the road and
// the straight stretches of road between them. Routes are shortest paths
// over it, so a vehicle that follows one stays on the tarmac.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class Transform;

class RoadNetwork {
 public:
  int AddNode(const Vector3& position);
  // A stretch of road drivable both ways; ignored for a bad or repeated pair.
  void Link(int a, int b);

  bool empty() const { return nodes_.empty(); }
  const std::vector<Vector3>& nodes() const { return nodes_; }
  const std::vector<int>& Neighbours(int node) const { return links_[node]; }
  bool Linked(int a, int b) const;

  // -1 for an empty network.
  int NearestNode(const Vector3& point) const;
  // Node ids along a shortest road from `from` to `to`, both included;
  // empty when no road leads there or an id is bad.
  std::vector<int> Route(int from, int to) const;

  // The network of closed routes (each route's children are its points in
  // order): consecutive points are linked, and points of different routes
  // closer than joinDistance (lanes meeting at a junction) too.
  static RoadNetwork FromRoutes(const std::vector<Ref<Transform>>& routes, float joinDistance);

 private:
  void JoinRoutes(const std::vector<int>& routeOf, float joinDistance);

  std::vector<Vector3> nodes_;
  std::vector<std::vector<int>> links_;
};

}  // namespace engine
