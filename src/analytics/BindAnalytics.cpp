#include "analytics/BindAnalytics.h"

#include <string>

#include "ads/AdmobAdsManager.h"
#include "ads/AppOpenAdManager.h"
#include "analytics/CheckInternetPing_GF.h"
#include "analytics/firebasecall.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"

namespace analytics {

namespace {

using engine::DependencyStatus;

void BindDependencyStatus(engine::Registry& registry) {
  registry.Enum<DependencyStatus>("DependencyStatus",
                                  {{"Available", DependencyStatus::Available},
                                   {"UnavailableDisabled", DependencyStatus::UnavailableDisabled},
                                   {"UnavailableInvalid", DependencyStatus::UnavailableInvalid},
                                   {"UnavailableMissing", DependencyStatus::UnavailableMissing},
                                   {"UnavailablePermission", DependencyStatus::UnavailablePermission},
                                   {"UnavailableUpdateRequired", DependencyStatus::UnavailableUpdateRequired},
                                   {"UnavailableUpdating", DependencyStatus::UnavailableUpdating},
                                   {"UnavailableOther", DependencyStatus::UnavailableOther}});
}

// Callers from the scenario runner and the dev overlay cannot hand over a
// callback; these report the verdict as an engine log line instead.
void LogVerdict(bool verdict, const engine::Ping& ping) {
  engine::Debug::Log(std::string("internet check ") + ping.ip() + ": " + (verdict ? "True" : "False") + " (" +
                     std::to_string(ping.time()) + " ms)");
}

void BindCheckInternetPing(engine::Registry& registry) {
  registry.Class<CheckInternetPing_GF>("CheckInternetPing_GF", [](engine::ClassBinder<CheckInternetPing_GF>& b) {
    b.StaticField("_instance", &CheckInternetPing_GF::_instance, engine::Access::ReadOnly);
    b.Field("timeOut", &CheckInternetPing_GF::timeOut);
    b.Field("tempTime", &CheckInternetPing_GF::tempTime);
    b.Field("busy", &CheckInternetPing_GF::busy);
    b.Op("CheckInternetConnection", [](CheckInternetPing_GF& self) { self.CheckInternetConnection(LogVerdict); });
    b.Op("CheckPing", [](CheckInternetPing_GF& self, std::string ip) { self.CheckPing(ip, LogVerdict); });
  });
}

void BindAnalyticsBridge(engine::Registry& registry) {
  registry.Class<firebasecall>("firebasecall", [](engine::ClassBinder<firebasecall>& b) {
    b.StaticField("firebaseInitialized", &firebasecall::firebaseInitialized, engine::Access::ReadOnly);
    b.Field("dependencyStatus", &firebasecall::dependencyStatus, engine::Access::ReadOnly);
    b.StaticOp("LogGAEvent", [](std::string log) { firebasecall::LogGAEvent(log); });
    b.StaticOp("LogSender", &firebasecall::LogSender);
  });
}

void BindAppOpenAdManager(engine::Registry& registry) {
  registry.Class<AppOpenAdManager>("AppOpenAdManager", [](engine::ClassBinder<AppOpenAdManager>& b) {
    b.Field("CURRENT_AD_UNIT_ID", &AppOpenAdManager::CURRENT_AD_UNIT_ID);
    b.Field("handler", &AppOpenAdManager::handler);
    b.Field("toggle", &AppOpenAdManager::toggle);
    b.Field("isbannerhide", &AppOpenAdManager::isbannerhide);
    b.Field("isrecthide", &AppOpenAdManager::isrecthide);
    b.Field("is2ndbannerhide", &AppOpenAdManager::is2ndbannerhide);
    b.StaticField("isInterstialAdPresent", &AppOpenAdManager::isInterstialAdPresent);
    b.StaticProperty(
        "isShowingAd", [] { return AppOpenAdManager::isShowingAd.load(); },
        [](bool value) { AppOpenAdManager::isShowingAd = value; });
    b.StaticProperty("instance", [] { return AppOpenAdManager::instance.get(); });
    b.StaticProperty("Instance", &AppOpenAdManager::Instance);
    b.Getter("IsAdAvailable", &AppOpenAdManager::IsAdAvailable);
    b.Op("LoadAd", &AppOpenAdManager::LoadAd);
    b.Op("ShowAppOpenAd", &AppOpenAdManager::ShowAppOpenAd);
    b.Op("AppOpenToggle", &AppOpenAdManager::AppOpenToggle);
    b.Op("OffShowingAds", &AppOpenAdManager::OffShowingAds);
  });
}

}  // namespace

void BindAnalyticsTypes() {
  auto& registry = engine::Registry::Instance();
  BindDependencyStatus(registry);
  BindAnalyticsBridge(registry);
  BindCheckInternetPing(registry);
  BindAppOpenAdManager(registry);
}

}  // namespace analytics
