// Where the autoplay bot rides: the cheapest road (A*) on the city's road
// graph from the bike to a goal, as ground points to steer through, in the
// right-hand lane when traffic shares the road.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "scenes/city/RoadGraph.h"

namespace app {

struct RouteRequest {
  engine::Vector3 from{0, 0, 0};
  engine::Vector3 heading{0, 0, 1};  // the way the bike faces
  engine::Vector3 goal{0, 0, 0};
  // The travel direction of the lane the goal lies in; zero: either way.
  engine::Vector3 goalHeading{0, 0, 0};
  // Ride in the inner lane on the right; false: on the centre line (a course
  // marked out along the middle of the road).
  bool keepRight = true;
};

class AutoplayRoute {
 public:
  // Metres a turn back at the start counts for, besides its length, so the
  // bike turns round only when going on is much longer.
  static constexpr float kTurnBackPenalty = 40;
  // Metres for arriving against the goal's lane (it then lies across the road).
  static constexpr float kWrongSidePenalty = 60;

  struct Entry {
    int node = -1;
    float cost = 0;  // metres already ridden to it (starts) or still to ride from it (ends)
  };
  struct NodePath {
    std::vector<int> nodes;  // empty when no road leads there
    float cost = scenes::RoadGraph::kUnreachable;
  };

  // A* from any of `starts` to any of `ends`, guided by the flat distance to
  // `towards` (no end may cost less than its distance from there).
  static NodePath ShortestPath(const scenes::RoadGraph& roads, const std::vector<Entry>& starts,
                               const std::vector<Entry>& ends, const engine::Vector3& towards);

  // Ground points from request.from to request.goal, both included; just
  // those two without roads.
  static std::vector<engine::Vector3> Plan(const scenes::RoadGraph& roads, const RouteRequest& request);
  // Along a marked-out course (its centre line, start to end) from the
  // stretch nearest `from` to the goal on the stretch nearest it.
  static std::vector<engine::Vector3> AlongCourse(const std::vector<engine::Vector3>& course,
                                                  const engine::Vector3& from, const engine::Vector3& goal);
};

}  // namespace app
