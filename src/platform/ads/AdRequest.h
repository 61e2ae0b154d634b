// What a primary load request carries. The game always sends the default
// request: no keywords, extras or test devices.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine::ads {

struct AdRequest {
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
  std::vector<std::string> testDevices;

  static AdRequest Default() { return {}; }
  bool IsDefault() const { return keywords.empty() && extras.empty() && testDevices.empty(); }
};

}  // namespace engine::ads
