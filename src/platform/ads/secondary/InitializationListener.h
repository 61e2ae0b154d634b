// Receives the secondary network's initialisation result, on the main thread.
#pragma once

#include <string>

#include "platform/ads/secondary/SecondaryAdsErrors.h"

namespace engine::ads::secondary {

class InitializationListener {
 public:
  virtual ~InitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;
};

}  // namespace engine::ads::secondary
