// The promotion backend's addresses, from the settings file:
//   [promo]  feed_url, ad_backend_call, ads_status_url, banner_status_url
//   [[promo.slots]]  name, text_url, image_url   (in slot order)
#pragma once

namespace promo {

inline constexpr const char* kFeedUrlSetting = "promo.feed_url";
inline constexpr const char* kAdBackendCallSetting = "promo.ad_backend_call";
inline constexpr const char* kAdsStatusUrlSetting = "promo.ads_status_url";
inline constexpr const char* kBannerStatusUrlSetting = "promo.banner_status_url";
inline constexpr const char* kSlotsSetting = "promo.slots";

void DeclarePromoSettings();

}  // namespace promo
