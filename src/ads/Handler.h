// What the game may ask of its ads: load, query, show and hide each slot,
// the timed interstitial show and the alternating rewarded show. The ads
// manager implements every slot operation; this base keeps what does not
// depend on an ad network. Main thread only.
#pragma once

#include <functional>

#include "ads/AdsLoadingStatus.h"
#include "platform/ads/AdPosition.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class Handler : public engine::Component {
 public:
  // Run when a rewarded show earns its reward.
  using RewardUserDelegate = std::function<void()>;
  // Run after an interstitial show sequence.
  using AfterLoading = std::function<void()>;

  // --- Settings and state ----------------------------------------------------
  bool EnableTestModeAds = false;           // test unit ids, secondary network in test mode
  bool DisableDebugLogs = true;             // copied to AdmobAdsManager::Logs at creation
  engine::Ref<engine::GameObject> Loading;  // the ad-loading overlay
  int a = 0;                                // ShowRewardedAdsBoth's alternation
  bool isIAdLoaded = false;                 // interstitial readiness at the last ShowInt

  // One status per slot; written only by the ads manager.
  static AdsLoadingStatus rAdStatus;
  static AdsLoadingStatus riAdStatus;
  static AdsLoadingStatus iAdStatus;
  static AdsLoadingStatus smallBannerStatus;
  static AdsLoadingStatus small2ndBannerStatus;
  static AdsLoadingStatus mediumBannerStatus;

  // --- Slot operations ---------------------------------------------------------
  virtual bool IsInterstitialAdReady() = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual void LoadInterstitialAd() = 0;
  virtual bool IsSmallFirstBannerReady() = 0;
  virtual void Load_Left_SmallBanner() = 0;
  virtual void Show_Left_SmallBanner() = 0;
  virtual void Hide_Left_SmallBannerEvent() = 0;
  virtual bool IsSecondBannerReady() = 0;
  virtual void Load_Right_SmallBanner() = 0;
  virtual void Show_Right_SmallBanner() = 0;
  virtual void Hide_Right_SmallBannerEvent() = 0;
  virtual bool IsMediumBannerReady() = 0;
  virtual void LoadMediumBanner() = 0;
  virtual void ShowMediumBanner(engine::ads::AdPosition pos) = 0;
  virtual void HideMediumBannerEvent() = 0;
  virtual bool IsRewardedAdReady() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual bool ShowRewardedVideo(RewardUserDelegate _delegate) = 0;
  virtual void LoadRewardedInterstitial() = 0;
  virtual bool ShowRewardedInterstitialAd(RewardUserDelegate _delegate) = 0;
  virtual bool IsRewardedInterstitialAdReady() = 0;
  virtual bool CheckInterstitialAdReady() = 0;

  // --- Shared sequences ----------------------------------------------------------
  // Starts the interstitial show sequence and returns at once. A ready ad
  // shows at once (after 2.5 s with isDelay); an unready one gets one more
  // show attempt 5 s later; afterLoading runs 0.5 s after the attempt. With
  // isLoading the ad-loading overlay takes over instead. Waits in real time.
  void ShowInt(AfterLoading afterLoading, bool isLoading, bool isDelay);
  // The rewarded video and the rewarded interstitial in turn, whatever each
  // call returned; true when a show was asked of a network.
  bool ShowRewardedAdsBoth(RewardUserDelegate _delegate);
  // For scene controls: a rewarded show whose reward is GiveReward.
  void ShowRewardVideo();
  void GiveReward();

  static void ResetStatics();

 private:
  engine::Routine ShowIntSequence(AfterLoading afterLoading, bool isLoading, bool isDelay);
  void HandOverToLoadingOverlay(bool ready, AfterLoading afterLoading);
};
