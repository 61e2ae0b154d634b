// The traffic's waypoint network as scene objects: one object per closed
// route whose children are its points in order, as the traffic manager and
// the path movers read them.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "scenes/city/CityLayout.h"

namespace scenes {

struct WaypointObjects {
  engine::GameObject* root = nullptr;                      // "WaypointSystem"
  std::vector<engine::Ref<engine::Transform>> carRoutes;   // "Route k", children of the root
  std::vector<engine::Ref<engine::Transform>> sidewalks;   // "Sidewalk k", likewise
  std::vector<engine::Ref<engine::Transform>> roadPoints;  // under "RoadPoints": every road-graph node
};

// Routes with fewer than two points are left out: nothing can follow them.
WaypointObjects BuildWaypointSystem(const CityLayout& city);

}  // namespace scenes
