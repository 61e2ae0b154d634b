// The secondary network's reports. They move the interstitial's and the
// rewarded video's tier flags and statuses, grant the secondary video's
// reward and ask for the next secondary video; the unit id tells the slot.
// A failed load counts like a filled one here: the slot stays on the
// secondary network until a show fails or completes.
#include <string>

#include "ads/AdmobAdsManager.h"
#include "ads/Admob_LogHelper.h"
#include "platform/ads/secondary/SecondaryAds.h"
#include "platform/engine/Log.h"

using engine::ads::secondary::ShowCompletionState;

namespace {

void PutInterstitialOnSecondary() {
  Handler::iAdStatus = AdsLoadingStatus::Loaded;
  AdmobAdsManager::UnityAds = true;
  AdmobAdsManager::Interstitial_HighEcpm = false;
}

void PutRewardedOnSecondary() {
  Handler::rAdStatus = AdsLoadingStatus::Loaded;
  AdmobAdsManager::RewardVideo_High_Ecpm = false;
  AdmobAdsManager::UnityRewarded = true;
}

}  // namespace

void AdmobAdsManager::OnInitializationComplete() { Admob_LogHelper::LogGAEvent("Unity_Ads_initialization_complete"); }

void AdmobAdsManager::OnInitializationFailed(engine::ads::secondary::InitializationError error,
                                             const std::string& message) {
  engine::Debug::Log(std::string("Unity Ads Initialization Failed: ") + ToString(error) + " - " + message);
}

void AdmobAdsManager::OnUnityAdsAdLoaded(const std::string& adUnitId) {
  engine::Debug::Log("Enter1");
  if (adUnitId == ADMOB_ID.Unity_Interstitial_ID)
    PutInterstitialOnSecondary();
  else if (adUnitId == ADMOB_ID.Unity_RewardedVideo)
    PutRewardedOnSecondary();
}

void AdmobAdsManager::OnUnityAdsFailedToLoad(const std::string& adUnitId, engine::ads::secondary::LoadError error,
                                             const std::string& message) {
  engine::Debug::Log("Error loading Ad Unit: " + adUnitId + " - " + ToString(error) + " - " + message);
  if (adUnitId == ADMOB_ID.Unity_Interstitial_ID) {
    PutInterstitialOnSecondary();
  } else if (adUnitId == ADMOB_ID.Unity_RewardedVideo) {
    PutRewardedOnSecondary();
    engine::Debug::Log("Ad_Failed");
  }
}

void AdmobAdsManager::OnUnityAdsShowFailure(const std::string& adUnitId, engine::ads::secondary::ShowError error,
                                            const std::string& message) {
  engine::Debug::Log("Error showing Ad Unit " + adUnitId + ": " + ToString(error) + " - " + message);
  if (adUnitId == ADMOB_ID.Unity_Interstitial_ID) {
    iAdStatus = AdsLoadingStatus::Loaded;
    UnityAds = false;
    Interstitial_HighEcpm = true;
  } else if (adUnitId == ADMOB_ID.Unity_RewardedVideo) {
    rAdStatus = AdsLoadingStatus::Loaded;
    RewardVideo_High_Ecpm = true;
    UnityRewarded = false;
    secondaryRewardPending_ = false;
  }
}

void AdmobAdsManager::OnUnityAdsShowStart(const std::string&) {}

void AdmobAdsManager::OnUnityAdsShowClick(const std::string&) {}

void AdmobAdsManager::OnUnityAdsShowComplete(const std::string& adUnitId, ShowCompletionState showCompletionState) {
  if (adUnitId == ADMOB_ID.Unity_Interstitial_ID) {
    iAdStatus = AdsLoadingStatus::NotLoaded;
    Interstitial_HighEcpm = true;
    UnityAds = false;
    engine::Debug::Log("Ad_completed");
    return;
  }
  if (adUnitId != ADMOB_ID.Unity_RewardedVideo) return;
  if (showCompletionState != ShowCompletionState::COMPLETED) {
    // Skipped or undetermined: no reward, and the next show stays here.
    secondaryRewardPending_ = false;
    return;
  }
  engine::Debug::Log("Unity Ads Rewarded Ad Completed");
  RewardVideo_High_Ecpm = true;
  UnityRewarded = false;
  PayReward(secondaryRewardPending_);
  engine::Debug::Log("Ad_completed");
  engine::ads::secondary::SecondaryAds::Load(ADMOB_ID.Unity_RewardedVideo, this);
}
