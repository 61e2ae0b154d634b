// The interstitial: primary network at its high tier, the secondary network
// when that fails. A close never asks for the next one; the callers do.
#include <memory>

#include "ads/AdmobAdsManager.h"
#include "ads/Admob_LogHelper.h"
#include "ads/Logging.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/secondary/SecondaryAds.h"
#include "platform/engine/Log.h"

using engine::ads::AdError;

bool AdmobAdsManager::IsInterstitialAdReady() { return Interstitial_High_Ecpm && Interstitial_High_Ecpm->IsLoaded(); }

bool AdmobAdsManager::CheckInterstitialAdReady() {
  if (IsInterstitialAdReady()) {
    engine::Debug::Log("Inter loaded From Check InterStitial");
    return true;
  }
  engine::Debug::Log("Inter not loaded From Check InterStitial");
  Interstitial_HighEcpm = true;
  LoadInterstitialAd();
  return false;
}

void AdmobAdsManager::LoadInterstitialAd() {
  if (!isAdmobInitialized || IsInterstitialAdReady() || iAdStatus == AdsLoadingStatus::Loading || !AdsEnabled() ||
      !InternetReachable())
    return;
  if (Interstitial_HighEcpm) {
    Int_Unity.Add({SelfRef(), &AdmobAdsManager::LoadInterstitialAd});
    Admob_LogHelper::LogSender(AdmobEvents::LoadInterstitial_High_Ecpm);
    BindIntersititialHighEcpmEvents();
    Interstitial_High_Ecpm->LoadAd(engine::ads::AdRequest::Default());
    iAdStatus = AdsLoadingStatus::Loading;
  } else if (UnityAds) {
    Admob_LogHelper::LogGAEvent("Load_Unity_Int");
    engine::ads::secondary::SecondaryAds::Load(ADMOB_ID.Unity_Interstitial_ID, this);
  }
}

void AdmobAdsManager::ShowInterstitialAd() {
  if (!AdsEnabled() || !isAdmobInitialized) return;
  if (Interstitial_HighEcpm) {
    if (!IsInterstitialAdReady()) return;
    MarkFullScreenAdPresent();
    Admob_LogHelper::LogSender(AdmobEvents::Interstitial_WillDisplay_High_Ecpm);
    Interstitial_High_Ecpm->Show();
  } else if (UnityAds) {
    // The secondary network is not asked first whether it has an ad.
    MarkFullScreenAdPresent();
    Admob_LogHelper::LogGAEvent("Load_Unity_Int");
    engine::ads::secondary::SecondaryAds::Show(ADMOB_ID.Unity_Interstitial_ID, this);
  }
}

// One more handler set on the same object per request: the revenue reports
// count each report once per request made on the object.
void AdmobAdsManager::BindIntersititialHighEcpmEvents() {
  auto& ad = *Interstitial_High_Ecpm;
  const Self self = SelfRef();
  ad.onAdLoaded += [self] { OnMainThread(self, [](AdmobAdsManager& m) { m.Interstitial_Loaded(); }); };
  ad.onAdFailedToLoad += [self](const AdError& error) {
    OnMainThread(self, [text = error.ToString()](AdmobAdsManager& m) { m.Interstitial_FailedToLoad(text); });
  };
  ad.onAdOpening += [self] { OnMainThread(self, [](AdmobAdsManager& m) { m.Interstitial_Opening(); }); };
  ad.onAdClosed += [self] { OnMainThread(self, [](AdmobAdsManager& m) { m.Interstitial_Closed(); }); };
  ad.onPaidEvent += PaidHandler(ADMOB_ID.Intersitial, gameObject()->name());
}

void AdmobAdsManager::Interstitial_Loaded() {
  if (!Interstitial_HighEcpm) return;
  iAdStatus = AdsLoadingStatus::Loaded;
  Admob_LogHelper::LogSender(AdmobEvents::Interstitial_Loaded_High_Ecpm);
  Int_Unity.Remove({SelfRef(), &AdmobAdsManager::LoadInterstitialAd});
  Interstitial_HighEcpm = true;
  UnityAds = false;
}

void AdmobAdsManager::Interstitial_FailedToLoad(const std::string& errorText) {
  if (!Interstitial_HighEcpm) return;
  iAdStatus = AdsLoadingStatus::NoInventory;
  Logging::Log("GR >> Admob:iad:NoInventory_H_Ecpm :: " + errorText);
  Admob_LogHelper::LogSender(AdmobEvents::Interstitial_NoInventory_High_Ecpm);
  Interstitial_HighEcpm = false;
  UnityAds = true;
  Int_Unity.Run();
}

void AdmobAdsManager::Interstitial_Opening() {
  iAdStatus = AdsLoadingStatus::NotLoaded;
  if (!Interstitial_HighEcpm) return;
  Admob_LogHelper::LogSender(AdmobEvents::Interstitial_Displayed_High_Ecpm);
  Int_Unity.Remove({SelfRef(), &AdmobAdsManager::LoadInterstitialAd});
}

void AdmobAdsManager::Interstitial_Closed() {
  Admob_LogHelper::LogSender(AdmobEvents::Interstitial_Closed_High_Ecpm);
  iAdStatus = AdsLoadingStatus::NotLoaded;
  if (!Interstitial_HighEcpm) return;
  if (Interstitial_High_Ecpm) Interstitial_High_Ecpm->Destroy();
  Interstitial_High_Ecpm = std::make_unique<engine::ads::InterstitialAd>(ADMOB_ID.Intersitial);
  Int_Unity.Remove({SelfRef(), &AdmobAdsManager::LoadInterstitialAd});
  Interstitial_HighEcpm = true;
  UnityAds = false;
}
