#pragma once

// May ads be shown: the ads manager asks before loading and before showing the
// interstitial and the banners.
class PreferenceManager {
 public:
  // True while "RemoveAds" is 0 (absent counts as 0).
  static bool GetAdsStatus();
};
