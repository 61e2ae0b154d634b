// A place at the kerb beside a road node between junctions, for one
// direction of travel: where a bike can start or a customer can wait.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "scenes/city/CityLayout.h"

namespace scenes {

struct KerbSlot {
  int segment = -1;
  int node = -1;
  int edge = -1;
  engine::Vector3 direction{0, 0, 1};  // travel in the kerb lane

  // In the kerb lane, facing along it.
  CityPose LanePose(const CityLayout& city) const;
  // A customer on the sidewalk beside that lane.
  CustomerSite Site(const CityLayout& city) const;
};

// Every node along every segment (junctions excluded), both directions.
std::vector<KerbSlot> AllKerbSlots(const CityLayout& city);

}  // namespace scenes
