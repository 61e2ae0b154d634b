/*
 * Gathers the class-wide steps of the app's settings and static state, handing each one to the
 * class that owns it. Settings are declared first, so that a file can be checked, and applied to
 * the classes that keep copies. A reset clears the statics and then applies the current settings
 * again, so it depends on the declarations having been made.
 */
#include "scenes/ClassWideState.h"

#include "ads/AdmobAdsManager.h"
#include "ads/AppOpenAdManager.h"
#include "ads/BindAdTriggers.h"
#include "analytics/AnalyticsStartup.h"
#include "audio/SoundManager.h"
#include "frontend/BindMainMenu.h"
#include "frontend/Rating.h"
#include "frontend/WatchVideoStore.h"
#include "gameplay/GamePlayScript.h"
#include "gameplay/SpawnHandler.h"
#include "loading/LoadingStatics.h"
#include "platform/ads/AdSimulation.h"
#include "platform/audio/AudioListener.h"
#include "platform/billing/BillingSimulation.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/Random.h"
#include "platform/kits/BindKits.h"
#include "platform/native/DesktopPlugin.h"
#include "platform/render/FramePacer.h"
#include "platform/web/WebService.h"
#include "promo/BindPromo.h"
#include "promo/GetSplashLink.h"
#include "promo/PromoSettings.h"
#include "state/AppPreferences.h"
#include "state/GameConstants.h"
#include "state/PrefListner.h"
#include "visual/MirrorReflection.h"

namespace scenes {

void DeclareClassSettings() {
  GameConstants::DeclareSettings();
  analytics::DeclareAnalyticsSettings();
  engine::ads::AdSimulation::DeclareSettings();
  engine::billing::BillingSimulation::DeclareSettings();
  AdmobAdsManager::DeclareSettings();
  AppOpenAdManager::DeclareSettings();
  frontend::DeclareMainMenuSettings();
  engine::DeclareFrameCapSettings();
  promo::DeclarePromoSettings();
  frontend::DeclareRatingSettings();
}

// Only classes that need a push before boot are listed; cpManager, for one, reads its settings
// itself in Awake.
void ApplyClassSettings() {
  GameConstants::ApplySettings();
  GetSplashLink::ApplySettings();
}

void ResetClassWideState() {
  engine::Random::Reset();
  // A null sink detaches whatever the previous run was drawing to.
  engine::DebugDraw::SetSink(nullptr);
  engine::ResetKitStatics();
  visual::MirrorReflection::ResetStatics();
  engine::AudioListener::ResetStatics();
  TovikTools::SoundManager::SoundManager::ResetStatics();
  SpawnHandler::ResetStatics();
  GamePlayScript::ResetStatics();
  loading::ResetLoadingStatics();
  analytics::ResetAnalyticsStatics();
  engine::ads::AdSimulation::ResetStatics();
  engine::billing::BillingSimulation::ResetStatics();
  AdmobAdsManager::ResetStatics();
  AppOpenAdManager::ResetStatics();
  ads::ResetAdTriggerStatics();
  WatchVideoStore::ResetStatics();
  frontend::ResetMainMenuStatics();
  // Installed anew instead of cleared, so the next run starts with the desktop plugin in place.
  engine::native::InstallDesktopPlugin();
  AppPreferences::ResetStatics();
  Holmvik::PrefListner::ResetStatics();
  engine::WebService::ResetStatics();
  promo::ResetPromoStatics();
  GameConstants::Reset();
  // Must follow Reset, which would otherwise wipe out the values taken from the settings.
  GameConstants::ApplySettings();
}

}  // namespace scenes
