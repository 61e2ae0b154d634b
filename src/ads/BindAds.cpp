/*
 * Publishes the ads classes, their enums and the log helpers in the engine's reflection registry,
 * where they are known by the strings given here. BindAdsTypes is the way in: it takes the one
 * registry and passes it through the helpers, which describe a class in a lambda that receives a
 * binder for it. The helpers keep no state of their own; reads and writes through the bindings go
 * to the live objects and static members. The strings are lookup keys, so renaming a C++ member
 * leaves its bound name as it was, while changing a string breaks whoever looks it up.
 */
#include "ads/BindAds.h"

#include <string>

#include "ads/AdmobAdsManager.h"
#include "ads/Admob_LogHelper.h"
#include "ads/BindAppOpen.h"
#include "ads/LoadingAds.h"
#include "ads/Logging.h"
#include "analytics/AdmobEvents.h"
#include "loading/bars/LoadingProgress.h"
#include "platform/engine/Reflection.h"

namespace ads {

namespace {

using engine::ads::AdPosition;

// Builds the callback that pays a rewarded show through GiveReward. It holds an engine::Ref and
// tests it when it runs, because the reward comes after the call that asked for the show has
// returned, and the handler may be gone by then; in that case nothing is paid.
Handler::RewardUserDelegate GiveRewardOf(Handler& handler) {
  return [target = engine::Ref<Handler>(&handler)] {
    if (target) target->GiveReward();
  };
}

void BindEnums(engine::Registry& registry) {
  registry.Enum<AdsLoadingStatus>("AdsLoadingStatus", {{"NotLoaded", AdsLoadingStatus::NotLoaded},
                                                       {"Loading", AdsLoadingStatus::Loading},
                                                       {"Loaded", AdsLoadingStatus::Loaded},
                                                       {"NoInventory", AdsLoadingStatus::NoInventory}});
  // The event members come from the catalogue in AdmobEvents.cpp instead of a second list here, so
  // an event added to that table is bound without touching this function.
  engine::EnumInfo::Members events;
  for (const auto& member : AdmobEventMembers())
    events.emplace_back(std::string(member.member), static_cast<int64_t>(member.value));
  // The initializer-list argument cannot take a list built at run time, so the enum is registered
  // empty and SetMembers supplies the members. The vector is moved from and not used again.
  registry.Enum<AdmobEvents>("AdmobEvents", {}).SetMembers(std::move(events));
  registry.Enum<AdPosition>("AdPosition", {{"Top", AdPosition::Top},
                                           {"Bottom", AdPosition::Bottom},
                                           {"TopLeft", AdPosition::TopLeft},
                                           {"TopRight", AdPosition::TopRight},
                                           {"BottomLeft", AdPosition::BottomLeft},
                                           {"BottomRight", AdPosition::BottomRight},
                                           {"Center", AdPosition::Center}});
}

// The slot operations are pure virtual in Handler. A call through a pointer to a virtual member
// still dispatches on the object, so these bindings reach the overrides of the manager.
void BindHandler(engine::Registry& registry) {
  registry.Class<Handler>("Handler", [](engine::ClassBinder<Handler>& b) {
    b.Field("EnableTestModeAds", &Handler::EnableTestModeAds);
    b.Field("DisableDebugLogs", &Handler::DisableDebugLogs);
    b.Field("Loading", &Handler::Loading);
    b.Field("a", &Handler::a);
    b.Field("isIAdLoaded", &Handler::isIAdLoaded);
    // The slot statuses are static in Handler, one value per slot for the whole program, so they
    // are bound to the class and need no instance.
    b.StaticField("rAdStatus", &Handler::rAdStatus);
    b.StaticField("riAdStatus", &Handler::riAdStatus);
    b.StaticField("iAdStatus", &Handler::iAdStatus);
    b.StaticField("smallBannerStatus", &Handler::smallBannerStatus);
    b.StaticField("small2ndBannerStatus", &Handler::small2ndBannerStatus);
    b.StaticField("mediumBannerStatus", &Handler::mediumBannerStatus);
    b.Op("IsInterstitialAdReady", &Handler::IsInterstitialAdReady);
    b.Op("ShowInterstitialAd", &Handler::ShowInterstitialAd);
    b.Op("LoadInterstitialAd", &Handler::LoadInterstitialAd);
    b.Op("IsSmallFirstBannerReady", &Handler::IsSmallFirstBannerReady);
    b.Op("Load_Left_SmallBanner", &Handler::Load_Left_SmallBanner);
    b.Op("Show_Left_SmallBanner", &Handler::Show_Left_SmallBanner);
    b.Op("Hide_Left_SmallBannerEvent", &Handler::Hide_Left_SmallBannerEvent);
    b.Op("IsSecondBannerReady", &Handler::IsSecondBannerReady);
    b.Op("Load_Right_SmallBanner", &Handler::Load_Right_SmallBanner);
    b.Op("Show_Right_SmallBanner", &Handler::Show_Right_SmallBanner);
    b.Op("Hide_Right_SmallBannerEvent", &Handler::Hide_Right_SmallBannerEvent);
    b.Op("IsMediumBannerReady", &Handler::IsMediumBannerReady);
    b.Op("LoadMediumBanner", &Handler::LoadMediumBanner);
    b.Op("ShowMediumBanner", &Handler::ShowMediumBanner);
    b.Op("HideMediumBannerEvent", &Handler::HideMediumBannerEvent);
    b.Op("IsRewardedAdReady", &Handler::IsRewardedAdReady);
    b.Op("LoadRewardedVideo", &Handler::LoadRewardedVideo);
    b.Op("LoadRewardedInterstitial", &Handler::LoadRewardedInterstitial);
    b.Op("IsRewardedInterstitialAdReady", &Handler::IsRewardedInterstitialAdReady);
    b.Op("CheckInterstitialAdReady", &Handler::CheckInterstitialAdReady);
    // From a scenario or a scene control the show sequences have no callback
    // to hand over: the interstitial's follow-up is none, the rewarded shows
    // pay through GiveReward.
    b.Op("ShowInt", [](Handler& self, bool isLoading, bool isDelay) { self.ShowInt(nullptr, isLoading, isDelay); });
    // The lambdas fill in the delegate parameter that a caller by name cannot supply, and pass on
    // the bool that tells whether a show was asked for.
    b.Op("ShowRewardedAdsBoth", [](Handler& self) { return self.ShowRewardedAdsBoth(GiveRewardOf(self)); });
    b.Op("ShowRewardedVideo", [](Handler& self) { return self.ShowRewardedVideo(GiveRewardOf(self)); });
    b.Op("ShowRewardedInterstitialAd",
         [](Handler& self) { return self.ShowRewardedInterstitialAd(GiveRewardOf(self)); });
    // Bound directly, since it takes no arguments and builds its own GiveReward callback.
    b.Op("ShowRewardVideo", &Handler::ShowRewardVideo);
    b.Op("GiveReward", &Handler::GiveReward);
  });
}

// Handler is named as the base class, and BindAdsTypes registers it before this runs.
void BindManager(engine::Registry& registry) {
  registry.Class<AdmobAdsManager, Handler>("AdmobAdsManager", [](engine::ClassBinder<AdmobAdsManager>& b) {
    // Read-only through the registry: these two report what the manager has found out, and a write
    // from outside would make them disagree with it.
    b.Field("isAdmobInitialized", &AdmobAdsManager::isAdmobInitialized, engine::Access::ReadOnly);
    b.Field("rewardedInterstitialHighECPMLoaded", &AdmobAdsManager::rewardedInterstitialHighECPMLoaded,
            engine::Access::ReadOnly);
    b.StaticField("isSmallBannerLoadedFirst", &AdmobAdsManager::isSmallBannerLoadedFirst);
    b.StaticField("isSmallBannerLoadedSecond", &AdmobAdsManager::isSmallBannerLoadedSecond);
    b.StaticField("isMediumBannerLoaded", &AdmobAdsManager::isMediumBannerLoaded);
    b.StaticField("Interstitial_HighEcpm", &AdmobAdsManager::Interstitial_HighEcpm);
    b.StaticField("UnityAds", &AdmobAdsManager::UnityAds);
    b.StaticField("FirstBanner_Medium_Ecpm", &AdmobAdsManager::FirstBanner_Medium_Ecpm);
    b.StaticField("FirstBanner_Low_Ecpm", &AdmobAdsManager::FirstBanner_Low_Ecpm);
    b.StaticField("SecondBanner_Medium_Ecpm", &AdmobAdsManager::SecondBanner_Medium_Ecpm);
    b.StaticField("SecondBanner_Low_Ecpm", &AdmobAdsManager::SecondBanner_Low_Ecpm);
    b.StaticField("MediumBanner_Medium_Ecpm", &AdmobAdsManager::MediumBanner_Medium_Ecpm);
    b.StaticField("MediumBanner_Low_Ecpm", &AdmobAdsManager::MediumBanner_Low_Ecpm);
    b.StaticField("RewardVideo_High_Ecpm", &AdmobAdsManager::RewardVideo_High_Ecpm);
    b.StaticField("UnityRewarded", &AdmobAdsManager::UnityRewarded);
    // Logs is read with load(), so it goes through a getter and setter pair instead of a plain
    // field binding. True silences Logging::Log.
    b.StaticProperty(
        "Logs", [] { return AdmobAdsManager::Logs.load(); }, [](bool value) { AdmobAdsManager::Logs = value; });
    // Only a getter is given, so the current manager can be looked up by name but not replaced.
    b.StaticProperty("Instance", [] { return AdmobAdsManager::Instance.get(); });
    // How many actions each fallback hook holds.
    b.StaticProperty("Int_Unity", [] { return static_cast<int>(AdmobAdsManager::Int_Unity.Count()); });
    // Count() is a std::size_t and is narrowed to int for the registry. By the hook's rules, two
    // upper-tier requests and one success report leave a count of 1.
    b.StaticProperty("First_Small_Banner_Low_Ecpm",
                     [] { return static_cast<int>(AdmobAdsManager::First_Small_Banner_Low_Ecpm.Count()); });
    b.StaticProperty("Second_Small_banner_Low_Ecpm",
                     [] { return static_cast<int>(AdmobAdsManager::Second_Small_banner_Low_Ecpm.Count()); });
    b.StaticProperty("MediumbannerLowEcpm",
                     [] { return static_cast<int>(AdmobAdsManager::MediumbannerLowEcpm.Count()); });
    b.StaticProperty("RewardVideo_Unity", [] { return static_cast<int>(AdmobAdsManager::RewardVideo_Unity.Count()); });
    b.Op("ShowBanner", &AdmobAdsManager::ShowBanner);
    b.Op("HideBanner", &AdmobAdsManager::HideBanner);
    // The active unit ids, by field name ("Intersitial").
    b.Op("UnitId", [](AdmobAdsManager& self, std::string field) -> std::string {
      // Walks the field table and reads the matching id through its pointer to member, so the
      // value is the one the manager holds at the time of the call. The comparison is exact,
      // including case and the odd spellings.
      for (const auto& info : ADMobID::Fields())
        if (info.name == field) return self.ADMOB_ID.*info.field;
      // An unknown field name ends here with an empty string and raises no error.
      return "";
    });
  });
}

void BindLogging(engine::Registry& registry) {
  registry.Class<Admob_LogHelper>("Admob_LogHelper", [](engine::ClassBinder<Admob_LogHelper>& b) {
    b.StaticOp("LogSender", &Admob_LogHelper::LogSender);
    b.StaticOp("LogGAEvent", [](std::string log) { Admob_LogHelper::LogGAEvent(log); });
    b.StaticOp("MissionOrLevelStartedEventLog", &Admob_LogHelper::MissionOrLevelStartedEventLog);
    b.StaticOp("MissionOrLevelFailEventLog", &Admob_LogHelper::MissionOrLevelFailEventLog);
    b.StaticOp("MissionOrLevelCompletedEventLog", &Admob_LogHelper::MissionOrLevelCompletedEventLog);
  });
  registry.Class<Logging>("Logging", [](engine::ClassBinder<Logging>& b) {
    // Logging::Log takes a string_view; the lambda's own std::string keeps the text alive until
    // the call returns.
    b.StaticOp("Log", [](std::string message) { Logging::Log(message); });
  });
  // Notify is left out of the bindings: it is a C++ callback that Handler's show sequence stores
  // just before it activates the overlay.
  registry.Class<LoadingAds>("LoadingAds", [](engine::ClassBinder<LoadingAds>& b) {
    b.Field("handler", &LoadingAds::handler);
    b.Field("progress", &LoadingAds::progress);
    b.Field("isAdLoaded", &LoadingAds::isAdLoaded);
    b.Op("ShowInt", &LoadingAds::ShowInt);
    b.Op("ShowNextScreen", &LoadingAds::ShowNextScreen);
  });
}

}  // namespace

// Handler has to stay ahead of the manager that derives from it. The app-open manager is bound in
// its own source file but into the same registry.
void BindAdsTypes() {
  auto& registry = engine::Registry::Instance();
  BindEnums(registry);
  BindHandler(registry);
  BindManager(registry);
  BindLogging(registry);
  BindAppOpenAdManager(registry);
}

}  // namespace ads
