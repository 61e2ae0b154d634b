/*
 * Forwards initialisation and its status query to the simulation; Initialize calls the pump's
 * EnsureForCurrentEngine before it hands the callback over.
 */
#include "platform/ads/MobileAds.h"

#include <utility>

#include "platform/ads/AdSdkPump.h"
#include "platform/ads/AdSimulation.h"

namespace engine::ads {

void MobileAds::Initialize(InitCompleteCallback onComplete) {
  AdSdkPump::EnsureForCurrentEngine();
  AdSimulation::Instance().InitializePrimary(std::move(onComplete));
}

bool MobileAds::IsInitialized() { return AdSimulation::Instance().PrimaryInitialized(); }

}  // namespace engine::ads
