// Lays the harbour along the town's north edge (CityLayout::waterfront): a
// quay road a little beyond the ring road, joined to it by three short
// streets, its quay walk, and the sea from the play area's edge outwards.
// It runs after everything else and only adds to the road graph (nodes and
// edges after the grid's), so the town's streets, traffic, missions and
// driving tests are what they were without it.
#pragma once

#include "scenes/city/CityGrid.h"
#include "scenes/city/CityLayout.h"

namespace scenes {

// After the bounds are set: the quay's edge is the play area's north side,
// and the ground is cut back to it there.
void PlanWaterfront(const CityGrid& grid, CityLayout& city);

}  // namespace scenes
