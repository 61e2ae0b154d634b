// Receives the secondary network's show reports, on the main thread; each
// carries the unit id of the show it answers.
#pragma once

#include <string>

#include "platform/ads/secondary/SecondaryAdsErrors.h"
#include "platform/ads/secondary/ShowCompletionState.h"

namespace engine::ads::secondary {

class ShowListener {
 public:
  virtual ~ShowListener() = default;
  virtual void OnUnityAdsShowFailure(const std::string& adUnitId, ShowError error, const std::string& message) = 0;
  virtual void OnUnityAdsShowStart(const std::string& adUnitId) = 0;
  virtual void OnUnityAdsShowClick(const std::string& adUnitId) = 0;
  virtual void OnUnityAdsShowComplete(const std::string& adUnitId, ShowCompletionState state) = 0;
};

}  // namespace engine::ads::secondary
