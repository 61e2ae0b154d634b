/*
 * Registers the ad front, the panel trigger, the delay timer and the custom caller with the
 * engine's reflection registry, so that their fields and operations can be reached by name.
 * BindAdTriggerTypes is the entry point and fills the shared registry through two helpers. A
 * separate function puts static state back between runs.
 */
#include "ads/BindAdTriggers.h"

#include "ads/ADsShower.h"
#include "ads/AdmobAdsManager.h"
#include "ads/AdsCaller.h"
#include "ads/CustomAdCaller.h"
#include "ads/DelayAdTimer.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"

namespace ads {

namespace {

using engine::ClassBinder;

void BindAdFront(engine::Registry& registry) {
  // The quoted names are plain text that the compiler does not compare with the members, so
  // renaming a member leaves its registered name as it was. Whatever looks a name up must use this
  // exact spelling.
  registry.Class<ADsShower>("ADsShower", [](ClassBinder<ADsShower>& b) {
    // A getter instead of a field: the reference is resolved on each read, and the result can be
    // null.
    b.StaticProperty("instance", [] { return ADsShower::instance.get(); });
    b.StaticField("initialize", &ADsShower::initialize);
    b.Field("AdsHandler", &ADsShower::AdsHandler);
    b.Field("AdWatched", &ADsShower::AdWatched);
    b.StaticOp("ShowInterstital", &ADsShower::ShowInterstital);
    b.StaticOp("LoadAd", &ADsShower::LoadAd);
    b.StaticOp("CheckInterstitalIsLoaded", &ADsShower::CheckInterstitalIsLoaded);
    b.StaticOp("ShowBanner", &ADsShower::ShowBanner);
    b.StaticOp("hideSmallBanners", &ADsShower::hideSmallBanners);
    b.StaticOp("ShowRectBanner", &ADsShower::ShowRectBanner);
    b.StaticOp("HideRectBanner", &ADsShower::HideRectBanner);
    b.StaticOp("ShowRewarded", &ADsShower::ShowRewarded);
    b.StaticOp("AdWatch", &ADsShower::AdWatch);
    b.StaticOp("RewardGiven", &ADsShower::RewardGiven);
  });
}

void BindTriggers(engine::Registry& registry) {
  registry.Class<AdsCaller>("AdsCaller", [](ClassBinder<AdsCaller>& b) {
    b.Field("UseIntersitial", &AdsCaller::UseIntersitial);
    b.Field("UseBigBanner", &AdsCaller::UseBigBanner);
    b.Field("ShowLoading", &AdsCaller::ShowLoading);
    b.Field("UseDelay", &AdsCaller::UseDelay);
    b.Op("PlayIntersitial", &AdsCaller::PlayIntersitial);
    b.Op("Playinters", &AdsCaller::Playinters);
  });
  registry.Class<DelayAdTimer>("DelayAdTimer", [](ClassBinder<DelayAdTimer>& b) {
    b.StaticProperty("Instance", [] { return DelayAdTimer::Instance.get(); });
    b.Field("stop", &DelayAdTimer::stop);
    b.Field("timeVal", &DelayAdTimer::timeVal);
    b.Field("once", &DelayAdTimer::once);
    b.Field("AdloadingP", &DelayAdTimer::AdloadingP);
    b.Field("AdText", &DelayAdTimer::AdText);
    // Bound as read-only, unlike the fields above, so the registry offers these two for reading
    // but not for writing.
    b.Field("_min", &DelayAdTimer::_min, engine::Access::ReadOnly);
    b.Field("_sec", &DelayAdTimer::_sec, engine::Access::ReadOnly);
    b.Op("StartTimer", &DelayAdTimer::StartTimer);
    b.Op("StopTimer", &DelayAdTimer::StopTimer);
  });
  registry.Class<CustomAdCaller>("CustomAdCaller", [](ClassBinder<CustomAdCaller>& b) {
    b.Field("MaxAdsCaller", &CustomAdCaller::MaxAdsCaller);
    b.Op("AdmobInterstitail", &CustomAdCaller::AdmobInterstitail);
    b.Op("InternetResponce", &CustomAdCaller::InternetResponce);
    b.Op("WaitToAdLoad", &CustomAdCaller::WaitToAdLoad);
    b.Op("HideP", &CustomAdCaller::HideP);
  });
}

}  // namespace

void BindAdTriggerTypes() {
  auto& registry = engine::Registry::Instance();
  BindAdFront(registry);
  BindTriggers(registry);
}

// Resets static members only; the registrations made above stay in place.
void ResetAdTriggerStatics() {
  ADsShower::ResetStatics();
  DelayAdTimer::ResetStatics();
}

}  // namespace ads
