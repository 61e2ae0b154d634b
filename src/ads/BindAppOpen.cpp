/*
 * Publishes the app-open ad manager in the engine's reflection registry, so its state and
 * operations can be reached by name. BindAdsTypes calls it last, with the registry it has already
 * filled.
 */
#include "ads/BindAppOpen.h"

#include "ads/AdmobAdsManager.h"
#include "ads/AppOpenAdManager.h"
#include "platform/engine/Reflection.h"

namespace ads {

void BindAppOpenAdManager(engine::Registry& registry) {
  registry.Class<AppOpenAdManager>("AppOpenAdManager", [](engine::ClassBinder<AppOpenAdManager>& b) {
    b.Field("CURRENT_AD_UNIT_ID", &AppOpenAdManager::CURRENT_AD_UNIT_ID);
    b.Field("handler", &AppOpenAdManager::handler);
    b.Field("toggle", &AppOpenAdManager::toggle);
    b.Field("isbannerhide", &AppOpenAdManager::isbannerhide);
    b.Field("isrecthide", &AppOpenAdManager::isrecthide);
    b.Field("is2ndbannerhide", &AppOpenAdManager::is2ndbannerhide);
    b.StaticField("isInterstialAdPresent", &AppOpenAdManager::isInterstialAdPresent);
    // Read with load() and written by assignment, so it needs accessors where its neighbours are
    // bound as plain fields.
    b.StaticProperty(
        "isShowingAd", [] { return AppOpenAdManager::isShowingAd.load(); },
        [](bool value) { AppOpenAdManager::isShowingAd = value; });
    // The two names differ only in case: this one reads the stored reference as it is, the next
    // calls the Instance function.
    b.StaticProperty("instance", [] { return AppOpenAdManager::instance.get(); });
    b.StaticProperty("Instance", &AppOpenAdManager::Instance);
    b.Getter("IsAdAvailable", &AppOpenAdManager::IsAdAvailable);
    b.Op("LoadAd", &AppOpenAdManager::LoadAd);
    b.Op("ShowAppOpenAd", &AppOpenAdManager::ShowAppOpenAd);
    b.Op("AppOpenToggle", &AppOpenAdManager::AppOpenToggle);
    b.Op("OffShowingAds", &AppOpenAdManager::OffShowingAds);
  });
}

}  // namespace ads
