// Routes for the traffic: cars circling blocks in their lane, pedestrians
// walking round blocks on the sidewalk.
#pragma once

#include "scenes/city/CityGrid.h"
#include "scenes/city/CityLayout.h"
#include "scenes/city/CityRandom.h"

namespace scenes {

void PlanTraffic(const CityGrid& grid, CityRandom& random, CityLayout& city);

}  // namespace scenes
