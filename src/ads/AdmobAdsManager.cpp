// Start-up, the guards shared by the load requests, the main-thread rule and
// the impression report. The slots live in AdmobAdsManager*.cpp next to this.
#include "ads/AdmobAdsManager.h"

#include <utility>
#include <vector>

#include "ads/Admob_LogHelper.h"
#include "ads/AppOpenAdManager.h"
#include "ads/LoadingAds.h"
#include "ads/Logging.h"
#include "platform/ads/MainThreadExecutor.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/secondary/SecondaryAds.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Settings.h"
#include "state/PreferenceManager.h"

// Starting state of the slots: nothing is loaded, the Medium or High flag of each slot is true and
// its Low or Unity flag is false. ResetStatics repeats these values by hand, so a changed default
// or a new static has to be entered there too.
bool AdmobAdsManager::isSmallBannerLoadedFirst = false;
bool AdmobAdsManager::isSmallBannerLoadedSecond = false;
bool AdmobAdsManager::isMediumBannerLoaded = false;
bool AdmobAdsManager::Interstitial_HighEcpm = true;
bool AdmobAdsManager::UnityAds = false;
bool AdmobAdsManager::FirstBanner_Medium_Ecpm = true;
bool AdmobAdsManager::FirstBanner_Low_Ecpm = false;
bool AdmobAdsManager::SecondBanner_Medium_Ecpm = true;
bool AdmobAdsManager::SecondBanner_Low_Ecpm = false;
bool AdmobAdsManager::MediumBanner_Medium_Ecpm = true;
bool AdmobAdsManager::MediumBanner_Low_Ecpm = false;
bool AdmobAdsManager::RewardVideo_High_Ecpm = true;
bool AdmobAdsManager::UnityRewarded = false;
FallbackHook<AdmobAdsManager::InterstitialUnity> AdmobAdsManager::Int_Unity;
FallbackHook<AdmobAdsManager::SmallFirstBannerLow> AdmobAdsManager::First_Small_Banner_Low_Ecpm;
FallbackHook<AdmobAdsManager::SmallBannr2ndLowEcmp> AdmobAdsManager::Second_Small_banner_Low_Ecpm;
FallbackHook<AdmobAdsManager::MediumBannerLowECPM> AdmobAdsManager::MediumbannerLowEcpm;
FallbackHook<AdmobAdsManager::RewardVideoUnity> AdmobAdsManager::RewardVideo_Unity;
FallbackHook<AdmobAdsManager::SmallBannerFirstMediumEcpm> AdmobAdsManager::First_Small_Banner_Medium_Ecpm;
FallbackHook<AdmobAdsManager::SmallBanner2ndMediumEcpm> AdmobAdsManager::Second_Small_banner_Medium_Ecpm;
FallbackHook<AdmobAdsManager::MediumBannerMediumECPM> AdmobAdsManager::MediumbannerMediumEcpm;
// Atomic, so other threads may read it while Awake or ResetStatics writes it.
std::atomic<bool> AdmobAdsManager::Logs{false};
Handler::RewardUserDelegate AdmobAdsManager::NotifyReward;
engine::Ref<AdmobAdsManager> AdmobAdsManager::Instance;

namespace {
// Shared by DeclareSettings and ApplySettings, so the key that is declared is also the key that is
// read.
constexpr const char* kTestModeSetting = "ads.enable_test_mode_ads";
constexpr const char* kDisableDebugLogsSetting = "ads.disable_debug_logs";
}  // namespace

// --- Creation and start-up -------------------------------------------------------

void AdmobAdsManager::DeclareSettings() {
  // Runs again on each ApplySettings, so nothing that must happen only once belongs here.
  auto& settings = engine::Settings::Instance();
  settings.Declare(kTestModeSetting, false, "use the test ad units and the secondary network's test mode");
  settings.Declare(kDisableDebugLogsSetting, true, "keep the ads' debug lines out of the log");
  ADMobID::DeclareSettings();
}

void AdmobAdsManager::ApplySettings() {
  // Declaring comes first so that the reads below find their keys with defaults in place. Both id
  // sets are read whatever the mode, which leaves the choice between them to Awake.
  DeclareSettings();
  const auto& settings = engine::Settings::Instance();
  EnableTestModeAds = settings.Get<bool>(kTestModeSetting);
  DisableDebugLogs = settings.Get<bool>(kDisableDebugLogsSetting);
  AndroidAdmob_ID = ADMobID::FromSettings("android");
  TestAdmob_ID = ADMobID::FromSettings("test");
}

AdmobAdsManager* AdmobAdsManager::CreatePersistent() {
  // Built inactive so the settings are in place before Awake reads them.
  auto* object = engine::GameObject::Create(kObjectName);
  // AddComponent on an active object would run Awake at once, with the mode flags and both id sets
  // not yet filled from the settings.
  object->SetActive(false);
  auto* manager = object->AddComponent<AdmobAdsManager>();
  manager->ApplySettings();
  // Activation lets Awake run, now with the values from ApplySettings.
  object->SetActive(true);
  return manager;
}

void AdmobAdsManager::Awake() {
  Instance = this;
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  engine::DontDestroyOnLoad(gameObject());
  Logs = DisableDebugLogs;
  // Copies the chosen set: with test mode on, the interstitial id becomes "test-interstitial"
  // under the default settings. A later ApplySettings refills the two source sets but leaves
  // ADMOB_ID as it is until it is assigned again.
  ADMOB_ID = EnableTestModeAds ? TestAdmob_ID : AndroidAdmob_ID;
}

void AdmobAdsManager::Start() {
  // Relies on Awake having filled ADMOB_ID, since the ad objects and the secondary network's start
  // both take their ids from it.
  Admob_LogHelper::LogSender(AdmobEvents::Initializing);
  MediationAdapterConsent();
  InitAdmob();
  InitializeAds();
}

void AdmobAdsManager::OnDestroy() {
  // Clears the reference only if it still points here, so destroying an older manager does not
  // unregister a newer one.
  if (Instance == this) Instance = nullptr;
}

void AdmobAdsManager::MediationAdapterConsent() {
  // Readiness is assumed from here on, whatever the SDK later reports.
  isAdmobInitialized = true;
  // Comes before the load requests so that the interstitial and rewarded video objects already
  // exist when those run.
  CreateAdsObjects();
  Load_Left_SmallBanner();
  Load_Right_SmallBanner();
  LoadMediumBanner();
  LoadRewardedInterstitial();
  LoadRewardedVideo();
  Admob_LogHelper::LogSender(AdmobEvents::Initialized);
}

void AdmobAdsManager::CreateAdsObjects() {
  // Assigning a new object destroys the previous one, so a second call would drop whatever the old
  // ads had loaded.
  Interstitial_High_Ecpm = std::make_unique<engine::ads::InterstitialAd>(ADMOB_ID.Intersitial);
  rewardBasedVideo = std::make_unique<engine::ads::RewardedAd>(ADMOB_ID.RewardedVideo);
}

// The callback is a static function, so it stays callable even if this manager is destroyed before
// the SDK reports.
void AdmobAdsManager::InitAdmob() { engine::ads::MobileAds::Initialize(&AdmobAdsManager::LogAdapterStatus); }

// Runs on the SDK's thread: reads only its argument.
void AdmobAdsManager::LogAdapterStatus(const engine::ads::InitializationStatus& status) {
  for (const auto& [name, adapter] : status.getAdapterStatusMap()) {
    if (adapter.initializationState == engine::ads::AdapterState::Ready) continue;
    Logging::Log("GR >> Adapter: " + adapter.description + " not ready.Name=" + name);
  }
}

void AdmobAdsManager::InitializeAds() {
  // Hands the secondary network this manager as a raw pointer, together with the same test mode
  // flag that picked the ids.
  engine::ads::secondary::SecondaryAds::Initialize(ADMOB_ID.UnityId, EnableTestModeAds, this);
}

// --- Guards ----------------------------------------------------------------------

bool AdmobAdsManager::AdsEnabled() { return PreferenceManager::GetAdsStatus(); }

bool AdmobAdsManager::InternetReachable() {
  // Reachable means carrier data or a local network; any other answer counts as offline. This
  // reports the kind of connection, not whether an ad server answers.
  const auto reachability = engine::Application::internetReachability();
  return reachability == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
         reachability == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

// --- Threads and the impression report --------------------------------------------

void AdmobAdsManager::OnMainThread(const Self& self, std::function<void(AdmobAdsManager&)> body) {
  // The queued task carries the reference, not a raw pointer, and resolves it only when it runs.
  // If the manager has gone by then, the body is dropped. Callers on an SDK thread should
  // therefore put their work on members inside the body.
  engine::ads::MainThreadExecutor::Enqueue([self, body = std::move(body)] {
    if (AdmobAdsManager* manager = self.get()) body(*manager);
  });
}

std::function<void(const engine::ads::AdValue&)> AdmobAdsManager::PaidHandler(std::string unitName,
                                                                              std::string format) const {
  // Captures the two strings by value and not the manager, so the handler can outlive it and
  // touches no member from the SDK's thread.
  return [unitName = std::move(unitName), format = std::move(format)](const engine::ads::AdValue& value) {
    SendImpression(unitName, format, value);
  };
}

// Runs on the SDK's thread. "value" is the SDK's integer as it came and
// "currency" is always "USD": the revenue reports are built on both.
void AdmobAdsManager::SendImpression(const std::string& unitName, const std::string& format,
                                     const engine::ads::AdValue& value) {
  std::vector<engine::AnalyticsParameter> parameters;
  parameters.emplace_back("ad_platform", "admob");
  parameters.emplace_back("ad_source", "admob");
  parameters.emplace_back("ad_unit_name", unitName);
  parameters.emplace_back("ad_format", format);
  // Converted without scaling: an SDK value of 12500 is sent as 12500.0.
  parameters.emplace_back("value", static_cast<double>(value.value));
  parameters.emplace_back("currency", "USD");
  engine::AnalyticsSdk::LogEvent("ad_impression", std::move(parameters));
}

// --- Reset -----------------------------------------------------------------------

void AdmobAdsManager::ResetStatics() {
  Handler::ResetStatics();
  // Puts the flags back to the values in their definitions at the top, since statics would
  // otherwise carry one run's state into the next.
  isSmallBannerLoadedFirst = isSmallBannerLoadedSecond = isMediumBannerLoaded = false;
  Interstitial_HighEcpm = true;
  UnityAds = false;
  FirstBanner_Medium_Ecpm = SecondBanner_Medium_Ecpm = MediumBanner_Medium_Ecpm = true;
  FirstBanner_Low_Ecpm = SecondBanner_Low_Ecpm = MediumBanner_Low_Ecpm = false;
  RewardVideo_High_Ecpm = true;
  UnityRewarded = false;
  // Hooks and the reward delegate are emptied too, so callbacks set up before the reset are not
  // called through them afterwards.
  Int_Unity.Clear();
  First_Small_Banner_Low_Ecpm.Clear();
  Second_Small_banner_Low_Ecpm.Clear();
  MediumbannerLowEcpm.Clear();
  RewardVideo_Unity.Clear();
  First_Small_Banner_Medium_Ecpm.Clear();
  Second_Small_banner_Medium_Ecpm.Clear();
  MediumbannerMediumEcpm.Clear();
  Logs = false;
  NotifyReward = nullptr;
  // Only forgets the manager; its object is not destroyed here. When that object goes later,
  // OnDestroy finds a different Instance and leaves it alone.
  Instance = nullptr;
  LoadingAds::ResetStatics();
}

// --- The app-open ad's view of full-screen ads ------------------------------------

// The next return from the background then only clears the flag instead of
// putting an app-open ad over the one just shown.
void AdmobAdsManager::MarkFullScreenAdPresent() { AppOpenAdManager::isInterstialAdPresent = true; }
