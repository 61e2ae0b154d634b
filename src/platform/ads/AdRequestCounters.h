// Every request the simulated networks received: loads and shows per
// network and unit, banner views per unit. Not locked: the simulation
// guards it.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/ads/AdNetwork.h"

namespace engine::ads {

class AdRequestCounters {
 public:
  void CountLoad(AdNetwork network, const std::string& adUnitId) { ++loads_[{network, adUnitId}]; }
  void CountShow(AdNetwork network, const std::string& adUnitId) { ++shows_[{network, adUnitId}]; }
  void CountView(const std::string& adUnitId) { ++views_[adUnitId]; }

  int Loads(AdNetwork network, const std::string& adUnitId) const { return Find(loads_, {network, adUnitId}); }
  int Shows(AdNetwork network, const std::string& adUnitId) const { return Find(shows_, {network, adUnitId}); }
  int Views(const std::string& adUnitId) const { return Find(views_, adUnitId); }

  void Clear() {
    loads_.clear();
    shows_.clear();
    views_.clear();
  }

 private:
  template <typename Map>
  static int Find(const Map& map, const typename Map::key_type& key) {
    auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
  }

  std::map<std::pair<AdNetwork, std::string>, int> loads_, shows_;
  std::map<std::string, int> views_;
};

}  // namespace engine::ads
