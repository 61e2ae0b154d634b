// Lays the road grid: closes a few street stretches to make plazas, then
// builds the road graph, the segments and the junction squares.
#pragma once

#include <vector>

#include "scenes/city/CityGrid.h"
#include "scenes/city/CityLayout.h"
#include "scenes/city/CityRandom.h"

namespace scenes {

void PlanRoads(CityGrid& grid, CityRandom& random, CityLayout& city);

// Appends the road nodes from junction (i, j) over `steps` stretches in
// direction (di, dj), without repeating a node already last in `nodes`.
// False (nodes unchanged) when a stretch on the way is closed or off the grid.
bool AppendGridRun(const CityGrid& grid, const CityLayout& city, int i, int j, int di, int dj, int steps,
                   std::vector<int>& nodes);

}  // namespace scenes
