// The gameplay scene's traffic system: the manager and its templates.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "scenes/city/RoadGraph.h"
#include "scenes/gameplay/WaypointSystem.h"

namespace engine {
class TrafficManager;
}

namespace scenes {

// "Traffic" holding the TrafficManager (routes from the waypoint network,
// the police car's roads from every street of the road graph) and, under the
// inactive "Templates", the cars, people and police car it copies. Cars keep
// their distance from what is ahead and pull round what stands in their way
// (KeepDistance), and stop for a few seconds while they touch the rider
// (AiCarStopScript). The player is set once the player's bike exists.
engine::TrafficManager* BuildTraffic(const WaypointObjects& waypoints, const RoadGraph& roads);

}  // namespace scenes
