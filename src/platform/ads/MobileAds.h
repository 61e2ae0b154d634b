// Entry point of the primary ad SDK. Load requests work before (and without)
// initialisation; the completion callback arrives on the SDK's worker thread.
#pragma once

#include <functional>

#include "platform/ads/InitializationStatus.h"

namespace engine::ads {

class MobileAds {
 public:
  using InitCompleteCallback = std::function<void(const InitializationStatus&)>;

  // Answers after the configured latency, on the SDK's worker thread.
  static void Initialize(InitCompleteCallback onComplete);
  static bool IsInitialized();  // the completion has been delivered
};

}  // namespace engine::ads
