/*
 * Answers from the stored preference: any value but 0 stops ads.
 */
#include "state/PreferenceManager.h"

#include "platform/prefs/PlayerPrefs.h"
#include "state/PrefKeys.h"

bool PreferenceManager::GetAdsStatus() {
  return engine::PlayerPrefs::GetInt(PrefKeys::kRemoveAds, PrefKeys::kDefaultRemoveAds) == 0;
}
