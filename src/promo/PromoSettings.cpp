/*
 * Declares the promotion settings with their defaults. By default the feed address is empty, so
 * GetSplashLink fetches nothing, and the ads-status switch is off.
 */
#include "promo/PromoSettings.h"

#include "platform/engine/Settings.h"

namespace promo {

void DeclarePromoSettings() {
  auto& settings = engine::Settings::Instance();
  settings.Declare(kFeedUrlSetting, "", "address of the promotion feed; empty: nothing is fetched");
  settings.Declare(kAdBackendCallSetting, false, "also fetch the ads-status and banner-status texts");
  settings.Declare(kAdsStatusUrlSetting, "", "address of the ads-status text");
  settings.Declare(kBannerStatusUrlSetting, "", "address of the banner-status text");
  // Declared as a list of records, so the number of slots comes from the settings.
  settings.DeclareRecords(kSlotsSetting, {"name", "text_url", "image_url"},
                          "the promotion slots in slot order: name, text_url (the store link), image_url (the banner)");
}

}  // namespace promo
