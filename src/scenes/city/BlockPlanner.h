// Fills the blocks between the roads: a few parks, the rest plots of
// buildings, taller towards the centre.
#pragma once

#include "scenes/city/CityGrid.h"
#include "scenes/city/CityLayout.h"
#include "scenes/city/CityRandom.h"

namespace scenes {

void PlanBlocks(const CityGrid& grid, CityRandom& random, CityLayout& city);

}  // namespace scenes
