// Routes for the traffic: cars circling blocks in their lane, pedestrians
// walking round blocks on the sidewalk.
#pragma once

#include "platform/kits/RoadNetwork.h"
#include "scenes/city/CityGrid.h"
#include "scenes/city/CityLayout.h"
#include "scenes/city/CityRandom.h"
#include "scenes/city/RoadGraph.h"

namespace scenes {

void PlanTraffic(const CityGrid& grid, CityRandom& random, CityLayout& city);

// Every street of the town for the chase vehicles: a road point per graph
// node (on the centre line), linked wherever an edge joins two.
engine::RoadNetwork ChaseNetwork(const RoadGraph& roads);

}  // namespace scenes
