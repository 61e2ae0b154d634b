// The three driving-licence courses: a lane along the roads, turning at
// junctions, marked out by hurdles on both sides and ending at a finish
// volume. Later tests turn more often in a narrower lane.
#pragma once

#include "scenes/city/CityGrid.h"
#include "scenes/city/CityLayout.h"
#include "scenes/city/CityRandom.h"

namespace scenes {

void PlanDrivingTests(const CityGrid& grid, CityRandom& random, CityLayout& city);

}  // namespace scenes
