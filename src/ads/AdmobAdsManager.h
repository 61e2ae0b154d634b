// The game's one ads manager: every slot but the app-open ad. Each slot is
// asked of the primary network at its upper price tier first; a failed upper
// tier hands over, through the slot's fallback hook, to its lower tier or to
// the secondary network. Every step is named by an AdmobEvents member and
// written to the debug log; every paid impression goes to analytics as
// "ad_impression".
//
// Threads: operations and state belong to the main thread. The primary SDK
// reports on its own thread: its handlers only capture their arguments and
// queue their bodies to the SDK's main-thread executor. The paid handlers are
// the exception and send "ad_impression" from the SDK's thread, reading only
// what they captured when they were attached. The secondary SDK reports on
// the main thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/ADMobID.h"
#include "ads/FallbackHook.h"
#include "ads/Handler.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdValue.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InitializationStatus.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "platform/ads/secondary/InitializationListener.h"
#include "platform/ads/secondary/LoadListener.h"
#include "platform/ads/secondary/ShowListener.h"
#include "platform/engine/Ref.h"

class AdmobAdsManager : public Handler,
                        public engine::ads::secondary::InitializationListener,
                        public engine::ads::secondary::LoadListener,
                        public engine::ads::secondary::ShowListener {
 public:
  // The fallback actions, one type per hook.
  using InterstitialUnity = FallbackAction<struct InterstitialUnityKind>;
  using SmallFirstBannerLow = FallbackAction<struct SmallFirstBannerLowKind>;
  using SmallBannr2ndLowEcmp = FallbackAction<struct SmallBannr2ndLowEcmpKind>;
  using MediumBannerLowECPM = FallbackAction<struct MediumBannerLowECPMKind>;
  using RewardVideoUnity = FallbackAction<struct RewardVideoUnityKind>;
  using SmallBannerFirstMediumEcpm = FallbackAction<struct SmallBannerFirstMediumEcpmKind>;
  using SmallBanner2ndMediumEcpm = FallbackAction<struct SmallBanner2ndMediumEcpmKind>;
  using MediumBannerMediumECPM = FallbackAction<struct MediumBannerMediumECPMKind>;

  // The name of the manager's object; also sent as the full-screen slots'
  // "ad_format".
  static constexpr const char* kObjectName = "AdsManager";

  // --- Unit ids (settings) and ad objects ------------------------------------
  ADMobID AndroidAdmob_ID;
  ADMobID IosAndroid_ID;  // a second platform's set; never selected
  ADMobID TestAdmob_ID;
  ADMobID ADMOB_ID;  // the active set, chosen at creation
  bool isAdmobInitialized = false;

  std::unique_ptr<engine::ads::InterstitialAd> Interstitial_High_Ecpm;
  std::unique_ptr<engine::ads::BannerView> SmallBanner_L_Low_ECPM;
  std::unique_ptr<engine::ads::BannerView> SmallBanner_L_Medium_Ecpm;
  std::unique_ptr<engine::ads::BannerView> SmallBanner_R_Low_ECPM;
  std::unique_ptr<engine::ads::BannerView> SmallBanner_R_Medium_Ecpm;
  std::unique_ptr<engine::ads::BannerView> MediumBannerMediumEcpm;
  std::unique_ptr<engine::ads::BannerView> MediumBannerLowEcpm;
  std::unique_ptr<engine::ads::RewardedAd> rewardBasedVideo;
  std::shared_ptr<engine::ads::RewardedInterstitialAd> rewardedInterstitialAd;
  bool rewardedInterstitialHighECPMLoaded = false;

  // --- Class-wide state --------------------------------------------------------
  static bool isSmallBannerLoadedFirst;
  static bool isSmallBannerLoadedSecond;
  static bool isMediumBannerLoaded;
  // Tier flag pairs: exactly one of each pair is true.
  static bool Interstitial_HighEcpm, UnityAds;
  static bool FirstBanner_Medium_Ecpm, FirstBanner_Low_Ecpm;
  static bool SecondBanner_Medium_Ecpm, SecondBanner_Low_Ecpm;
  static bool MediumBanner_Medium_Ecpm, MediumBanner_Low_Ecpm;
  static bool RewardVideo_High_Ecpm, UnityRewarded;

  static FallbackHook<InterstitialUnity> Int_Unity;
  static FallbackHook<SmallFirstBannerLow> First_Small_Banner_Low_Ecpm;
  static FallbackHook<SmallBannr2ndLowEcmp> Second_Small_banner_Low_Ecpm;
  static FallbackHook<MediumBannerLowECPM> MediumbannerLowEcpm;
  static FallbackHook<RewardVideoUnity> RewardVideo_Unity;
  // Declared with the others; nothing fills or runs them.
  static FallbackHook<SmallBannerFirstMediumEcpm> First_Small_Banner_Medium_Ecpm;
  static FallbackHook<SmallBanner2ndMediumEcpm> Second_Small_banner_Medium_Ecpm;
  static FallbackHook<MediumBannerMediumECPM> MediumbannerMediumEcpm;

  // Debug lines are written only while this is false. Atomic: the debug
  // logger is used from the primary SDK's thread too.
  static std::atomic<bool> Logs;
  // The reward callback of the latest rewarded show request.
  static RewardUserDelegate NotifyReward;
  static engine::Ref<AdmobAdsManager> Instance;

  // --- Start-up ----------------------------------------------------------------
  // A kept object "AdsManager" with the manager, its settings applied.
  static AdmobAdsManager* CreatePersistent();
  // The settings "ads.enable_test_mode_ads", "ads.disable_debug_logs" and the
  // unit id sets; safe to call again.
  static void DeclareSettings();
  void ApplySettings();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // --- Interstitial --------------------------------------------------------------
  bool IsInterstitialAdReady() override;
  void ShowInterstitialAd() override;
  void LoadInterstitialAd() override;
  bool CheckInterstitialAdReady() override;

  // --- Banners -----------------------------------------------------------------
  bool IsSmallFirstBannerReady() override;
  void Load_Left_SmallBanner() override;
  void Show_Left_SmallBanner() override;
  void Hide_Left_SmallBannerEvent() override;
  bool IsSecondBannerReady() override;
  void Load_Right_SmallBanner() override;
  void Show_Right_SmallBanner() override;
  void Hide_Right_SmallBannerEvent() override;
  bool IsMediumBannerReady() override;
  void LoadMediumBanner() override;
  void ShowMediumBanner(engine::ads::AdPosition pos) override;
  void HideMediumBannerEvent() override;
  void ShowBanner();
  void HideBanner();

  // --- Rewarded ------------------------------------------------------------------
  bool IsRewardedAdReady() override;
  void LoadRewardedVideo() override;
  bool ShowRewardedVideo(RewardUserDelegate _delegate) override;
  void LoadRewardedInterstitial() override;
  bool ShowRewardedInterstitialAd(RewardUserDelegate _delegate) override;
  bool IsRewardedInterstitialAdReady() override;

  // --- Secondary network listener roles -------------------------------------------
  void OnInitializationComplete() override;
  void OnInitializationFailed(engine::ads::secondary::InitializationError error, const std::string& message) override;
  void OnUnityAdsAdLoaded(const std::string& adUnitId) override;
  void OnUnityAdsFailedToLoad(const std::string& adUnitId, engine::ads::secondary::LoadError error,
                              const std::string& message) override;
  void OnUnityAdsShowFailure(const std::string& adUnitId, engine::ads::secondary::ShowError error,
                             const std::string& message) override;
  void OnUnityAdsShowStart(const std::string& adUnitId) override;
  void OnUnityAdsShowClick(const std::string& adUnitId) override;
  void OnUnityAdsShowComplete(const std::string& adUnitId,
                              engine::ads::secondary::ShowCompletionState showCompletionState) override;

  static void ResetStatics();

 private:
  using Self = engine::Ref<AdmobAdsManager>;

  // Start-up steps.
  void MediationAdapterConsent();
  void CreateAdsObjects();
  void InitAdmob();
  void InitializeAds();
  static void LogAdapterStatus(const engine::ads::InitializationStatus& status);

  // Guards shared by the load requests.
  static bool AdsEnabled();
  static bool InternetReachable();

  // Queues a handler body to the main thread; it is dropped if the manager
  // has gone by then.
  static void OnMainThread(const Self& self, std::function<void(AdmobAdsManager&)> body);
  // "ad_impression" with the unit and format captured at attach time.
  static void SendImpression(const std::string& unitName, const std::string& format, const engine::ads::AdValue& value);
  std::function<void(const engine::ads::AdValue&)> PaidHandler(std::string unitName, std::string format) const;
  static void MarkFullScreenAdPresent();

  // Interstitial handlers.
  void BindIntersititialHighEcpmEvents();
  void Interstitial_Loaded();
  void Interstitial_FailedToLoad(const std::string& errorText);
  void Interstitial_Opening();
  void Interstitial_Closed();

  // Banner handlers: each Bind attaches the handlers of one tier of one
  // banner slot, read from the table in AdmobAdsManagerBanners.cpp.
  struct BannerTier;
  static const BannerTier kBannerTiers[6];
  void BindBannerTier(const BannerTier& tier);
  void BindSmallBannerFirstMediumEcpm();
  void BindSmallBannerFirst();
  void BindSmallBannerSecondMediumEcpm();
  void BindSmallBannerSecondEcpm();
  void BindMediumBannerEvents_M_Ecpm();
  void BindMediumBannerEvents_L_Ecpm();
  static void ShowBannerView(engine::ads::BannerView& view, engine::ads::AdPosition position);

  // Rewarded handlers.
  void BindRewardedEvents_H_Ecpm();
  void Rewarded_Loaded();
  void Rewarded_FailedToLoad(const std::string& errorText);
  void Rewarded_FailedToShow();
  void Rewarded_Opening();
  void Rewarded_EarnedReward();
  void Rewarded_Closed();
  static void adLoadCallbackHighECPM(const Self& self, std::shared_ptr<engine::ads::RewardedInterstitialAd> ad,
                                     const std::optional<engine::ads::AdError>& error);
  void RewardedInterstitial_Loaded(std::shared_ptr<engine::ads::RewardedInterstitialAd> ad);
  void RewardedInterstitial_FailedToLoad(const std::string& errorText);
  void BindRewardedInterstitialEvents(engine::ads::RewardedInterstitialAd& ad);
  void RewardedInterstitial_FailedToPresent();
  void RewardedInterstitial_Presented();
  void RewardedInterstitial_Dismissed();

  // Runs NotifyReward if the slot's show under way has not paid yet.
  static void PayReward(bool& pending);

  Self SelfRef() { return Self(this); }

  // A rewarded show under way that has not paid yet, per slot: a show pays
  // at most once, however many handler sets its ad object has gathered.
  bool rewardedVideoPending_ = false;
  bool secondaryRewardPending_ = false;
  bool rewardedInterstitialPending_ = false;
};
