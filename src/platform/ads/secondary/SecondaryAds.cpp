/*
 * Static front for the secondary network that keeps no state of its own: each call goes to the
 * shared AdSimulation. The requests first make sure the current engine has its pump, while the
 * queries only read.
 */
#include "platform/ads/secondary/SecondaryAds.h"

#include "platform/ads/AdSdkPump.h"
#include "platform/ads/AdSimulation.h"

namespace engine::ads::secondary {

void SecondaryAds::Initialize(const std::string& gameId, bool testMode, InitializationListener* listener) {
  // Ensured before the request is made, since reports are delivered from the frame loop and not
  // from this call.
  AdSdkPump::EnsureForCurrentEngine();
  AdSimulation::Instance().InitializeSecondary(gameId, testMode, listener);
}

bool SecondaryAds::isInitialized() { return AdSimulation::Instance().SecondaryInitialized(); }

bool SecondaryAds::isTestMode() { return AdSimulation::Instance().SecondaryTestMode(); }

std::string SecondaryAds::gameId() { return AdSimulation::Instance().SecondaryGameId(); }

void SecondaryAds::Load(const std::string& adUnitId, LoadListener* listener) {
  AdSdkPump::EnsureForCurrentEngine();
  AdSimulation::Instance().LoadSecondary(adUnitId, listener);
}

void SecondaryAds::Show(const std::string& adUnitId, ShowListener* listener) {
  AdSdkPump::EnsureForCurrentEngine();
  AdSimulation::Instance().ShowSecondary(adUnitId, listener);
}

}  // namespace engine::ads::secondary
