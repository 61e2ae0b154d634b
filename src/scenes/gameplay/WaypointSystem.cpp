/*
 * Copies the planned city's car routes, pedestrian loops and road nodes into empty scene objects
 * under one root, and returns references to their transforms grouped by use.
 */
#include "scenes/gameplay/WaypointSystem.h"

#include <string>

#include "scenes/gameplay/ScenePart.h"

namespace scenes {

namespace {

engine::Transform* BuildRoute(engine::GameObject* holder, const std::string& name,
                              const std::vector<engine::Vector3>& points) {
  engine::GameObject* route = engine::GameObject::Create(name, holder);
  // Children are created in list order, so child order is the order of travel; the numbers in
  // their names start at 1.
  for (size_t k = 0; k < points.size(); ++k) AddPoint(route, "Point " + std::to_string(k + 1), points[k]);
  return route->transform();
}

}  // namespace

WaypointObjects BuildWaypointSystem(const CityLayout& city) {
  WaypointObjects objects;
  objects.root = engine::GameObject::Create("WaypointSystem");
  // Routes sit straight under the root: every path mover reads its route's
  // points in world space each step, so each level above them costs.
  for (size_t k = 0; k < city.carRoutes.size(); ++k)
    if (city.carRoutes[k].waypoints.size() >= 2)
      objects.carRoutes.emplace_back(
          BuildRoute(objects.root, "Route " + std::to_string(k + 1), city.carRoutes[k].waypoints));
  // Names count the layout's loops, not the kept ones: if the second of three has a single point,
  // the list holds "Sidewalk 1" and "Sidewalk 3" at indices 0 and 1.
  for (size_t k = 0; k < city.pedestrianLoops.size(); ++k)
    if (city.pedestrianLoops[k].waypoints.size() >= 2)
      objects.sidewalks.emplace_back(
          BuildRoute(objects.root, "Sidewalk " + std::to_string(k + 1), city.pedestrianLoops[k].waypoints));
  engine::GameObject* nodes = engine::GameObject::Create("RoadPoints", objects.root);
  const auto& graph = city.roads.nodes();
  // No node is skipped, so roadPoints[k] stands for graph node k, although its name says k + 1.
  for (size_t k = 0; k < graph.size(); ++k)
    objects.roadPoints.emplace_back(AddPoint(nodes, "Node " + std::to_string(k + 1), graph[k])->transform());
  return objects;
}

}  // namespace scenes
