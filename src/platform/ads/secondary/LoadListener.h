// Receives the secondary network's load reports, on the main thread; each
// carries the unit id of the request it answers.
#pragma once

#include <string>

#include "platform/ads/secondary/SecondaryAdsErrors.h"

namespace engine::ads::secondary {

class LoadListener {
 public:
  virtual ~LoadListener() = default;
  virtual void OnUnityAdsAdLoaded(const std::string& adUnitId) = 0;
  virtual void OnUnityAdsFailedToLoad(const std::string& adUnitId, LoadError error, const std::string& message) = 0;
};

}  // namespace engine::ads::secondary
