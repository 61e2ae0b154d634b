/*
 * Gathers the boxes of customer stops and driving tests into one flat list of copies.
 */
#include "scenes/city/CityLayout.h"

namespace scenes {

std::vector<CityBox> CityLayout::TriggerVolumes() const {
  std::vector<CityBox> volumes;
  for (const CustomerSite& site : customerSpawns) volumes.push_back(site.volume);
  for (const MissionLayout& mission : missions)
    for (const MissionCustomer& customer : mission.customers) {
      volumes.push_back(customer.pickUp.volume);
      volumes.push_back(customer.dropOff.volume);
    }
  for (const DrivingTestLayout& test : drivingTests) {
    volumes.insert(volumes.end(), test.hurdles.begin(), test.hurdles.end());
    // An unused test's finish is by default a zero-sized box at the origin, which must stay out of
    // the list.
    if (test.IsUsed()) volumes.push_back(test.finish);
  }
  return volumes;
}

}  // namespace scenes
