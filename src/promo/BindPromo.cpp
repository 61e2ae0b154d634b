/*
 * Registers the promotion classes with the reflection registry, so their fields, properties and
 * operations can be reached by name. The manager's slots are shown as parallel lists: the same
 * index in each list means the same slot. ResetPromoStatics puts the class-wide state back and
 * reads the feed address from the settings again.
 */
#include "promo/BindPromo.h"

#include <vector>

#include "platform/engine/Reflection.h"
#include "promo/GetSplashLink.h"
#include "promo/LoadCp.h"
#include "promo/cpManager.h"

namespace promo {

namespace {

using engine::Access;
using engine::ClassBinder;
using engine::Value;

// The slots' fields as lists, one entry per slot: `cpManager.Link[0]`.
template <typename Fn>
std::vector<Value> EachSlot(const cpManager& manager, Fn read) {
  // Built afresh on each read, so the list is a snapshot and changing it leaves the slots as they
  // are.
  std::vector<Value> values;
  for (const Links& slot : manager._links) values.push_back(read(slot));
  return values;
}

void BindManager(ClassBinder<cpManager>& b) {
  b.StaticField("instance", &cpManager::instance, Access::ReadOnly);
  b.Field("isAdBackendCall", &cpManager::isAdBackendCall);
  b.Field("AdsStatusLink", &cpManager::AdsStatusLink);
  // The fetched status texts and the version fields are bound read-only, while the addresses and
  // the switch beside them can be set.
  b.Field("getAdsStatus", &cpManager::getAdsStatus, Access::ReadOnly);
  b.Field("bannerAdLink", &cpManager::bannerAdLink);
  b.Field("getBannerStatus", &cpManager::getBannerStatus, Access::ReadOnly);
  b.Field("AdsVersionID", &cpManager::AdsVersionID, Access::ReadOnly);
  b.Field("versionID", &cpManager::versionID, Access::ReadOnly);
  b.Property("slotCount", [](cpManager& m) { return static_cast<int>(m._links.size()); });
  b.Property("name", [](cpManager& m) { return EachSlot(m, [](const Links& l) { return Value(l.name); }); });
  b.Property("TextUrl", [](cpManager& m) { return EachSlot(m, [](const Links& l) { return Value(l.TextUrl); }); });
  b.Property("ImageUrl", [](cpManager& m) { return EachSlot(m, [](const Links& l) { return Value(l.ImageUrl); }); });
  // A link not downloaded yet gives an empty Value, which keeps the list as long as slotCount and
  // tells it apart from a link that is an empty text.
  b.Property("Link", [](cpManager& m) {
    return EachSlot(m, [](const Links& l) { return l.Link ? Value(*l.Link) : Value(); });
  });
  // The texture's name (its address), none until downloaded.
  b.Property("CpTexture", [](cpManager& m) {
    return EachSlot(m, [](const Links& l) { return l.CpTexture ? Value(l.CpTexture->name()) : Value(); });
  });
}

}  // namespace

void BindPromoTypes() {
  auto& registry = engine::Registry::Instance();
  registry.Class<cpManager>("cpManager", BindManager);
  registry.Class<GetSplashLink>("GetSplashLink", [](ClassBinder<GetSplashLink>& b) {
    b.StaticField("mainServerUrl", &GetSplashLink::mainServerUrl);
    // Gives the number of pairs in the last feed that parsed, not the pairs themselves.
    b.Property("pairs", [](GetSplashLink& s) { return static_cast<int>(s.ratingDictionary.size()); });
    b.Op("GetUrl", &GetSplashLink::GetUrl);
  });
  registry.Class<LoadCp>("LoadCp", [](ClassBinder<LoadCp>& b) {
    b.Field("CpID", &LoadCp::CpID);
    b.Field("YourRawImage", &LoadCp::YourRawImage);
    // Read-only, and OpenLink doesn't use it: the address opened comes from the manager's record.
    b.Field("link", &LoadCp::link, Access::ReadOnly);
    b.Op("OpenLink", &LoadCp::OpenLink);
  });
}

void ResetPromoStatics() {
  cpManager::ResetStatics();
  // Must come before ApplySettings, since it clears the address that ApplySettings fills in.
  GetSplashLink::ResetStatics();
  GetSplashLink::ApplySettings();
}

}  // namespace promo
