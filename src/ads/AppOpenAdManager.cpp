/*
 * Keeps one app-open ad in stock and shows it when the game resumes. Start requests an ad, the
 * load callback stores it from the SDK's thread, and a resume leads to ShowAppOpenAd; dismissal
 * empties the slot and requests again. The ad and its delivery time are shared between threads
 * under adMutex_, and isShowingAd is atomic for the same reason. Other reactions to the SDK are
 * queued for the main thread.
 */
#include "ads/AppOpenAdManager.h"

#include "ads/AdmobAdsManager.h"
#include "analytics/firebasecall.h"
#include "platform/ads/MainThreadExecutor.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/analytics/ErrorReportingSdk.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace {

using engine::ads::AdError;
using engine::ads::AppOpenAd;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

AppOpenAdManager::UtcClock SystemUtcClock() {
  return [] { return std::chrono::system_clock::now(); };
}

AppOpenAdManager::AdLoader SdkLoader() {
  return [](const std::string& unit, engine::ScreenOrientation orientation, const engine::ads::AdRequest& request,
            AppOpenAd::LoadCallback onComplete) { AppOpenAd::Load(unit, orientation, request, std::move(onComplete)); };
}

// Runs body on the main thread during the SDK's next pump, if the manager
// still exists then.
void Queue(engine::Ref<AppOpenAdManager> self, std::function<void(AppOpenAdManager&)> body) {
  // Holds a reference instead of a raw pointer because the manager may be destroyed between
  // queueing and the pump; the body is then skipped.
  engine::ads::MainThreadExecutor::Enqueue([self, body = std::move(body)] {
    if (auto* manager = self.get()) body(*manager);
  });
}

}  // namespace

// Starts as true, so the first resume is swallowed just like one that follows a full-screen ad.
bool AppOpenAdManager::isInterstialAdPresent = true;
std::atomic<bool> AppOpenAdManager::isShowingAd{false};
engine::Ref<AppOpenAdManager> AppOpenAdManager::instance;
AppOpenAdManager::UtcClock AppOpenAdManager::utcNow = SystemUtcClock();
AppOpenAdManager::AdLoader AppOpenAdManager::loadAppOpenAd = SdkLoader();

void AppOpenAdManager::DeclareSettings() {
  engine::Settings::Instance().Declare(kUnitSetting, "app-open", "the app-open ad unit id");
}

void AppOpenAdManager::ResetStatics() {
  isInterstialAdPresent = true;
  isShowingAd = false;
  instance = nullptr;
  utcNow = SystemUtcClock();
  loadAppOpenAd = SdkLoader();
}

AppOpenAdManager* AppOpenAdManager::CreatePersistent() {
  DeclareSettings();
  auto* object = engine::GameObject::Create(kObjectName);
  auto* manager = object->AddComponent<AppOpenAdManager>();
  manager->CURRENT_AD_UNIT_ID = engine::Settings::Instance().Get<std::string>(kUnitSetting);
  // Stays null if the ads manager does not exist yet, which is why the banner calls test it first.
  manager->handler = AdmobAdsManager::Instance.get();
  return manager;
}

void AppOpenAdManager::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  instance = this;
}

void AppOpenAdManager::Start() { LoadAd(); }

// Returns a shared copy, so the caller's ad stays alive even if the load callback replaces the
// stored one meanwhile.
std::shared_ptr<AppOpenAd> AppOpenAdManager::HeldAd() const {
  std::lock_guard lock(adMutex_);
  return ad;
}

std::chrono::system_clock::time_point AppOpenAdManager::LoadTime() const {
  std::lock_guard lock(adMutex_);
  return loadTime;
}

// Reads and empties the slot in one locked step, so two callers cannot both receive the same ad.
std::shared_ptr<AppOpenAd> AppOpenAdManager::TakeAd() {
  std::lock_guard lock(adMutex_);
  return std::exchange(ad, nullptr);
}

bool AppOpenAdManager::IsAdAvailable() const {
  std::lock_guard lock(adMutex_);
  if (!ad) return false;
  // Age is in fractional hours: 3 h 54 min gives 3.9 and still counts as available, while exactly
  // 4 h does not.
  const std::chrono::duration<double, std::ratio<3600>> age = utcNow() - loadTime;
  return age.count() < 4.0;
}

void AppOpenAdManager::LoadAd() {
  engine::Ref<AppOpenAdManager> self(this);
  // Catches only what the load call itself throws; a load that fails later arrives as an error in
  // OnAdLoaded.
  try {
    const auto request = engine::ads::AdRequest::Default();
    loadAppOpenAd(CURRENT_AD_UNIT_ID, engine::ScreenOrientation::LandscapeLeft, request,
                  [self](std::shared_ptr<AppOpenAd> loaded, const std::optional<AdError>& error) {
                    if (auto* manager = self.get()) manager->OnAdLoaded(std::move(loaded), error);
                  });
  } catch (const std::exception& e) {
    engine::ErrorReportingSdk::SendErrorEvent(engine::ErrorSeverity::Error,
                                              std::string("AppOpenAdManager-LoadAd-LoadedsIssue ") + e.what());
  }
}

// On the SDK's thread.
void AppOpenAdManager::OnAdLoaded(std::shared_ptr<AppOpenAd> loaded, const std::optional<AdError>& error) {
  // A failed load returns before the lock, so an ad already held keeps its place and its delivery
  // time.
  if (error) {
    engine::Debug::Log("Admob_AppOpen Failed to load the ad. (reason: " + error->GetMessage() + " All price)");
    return;
  }
  {
    // The ad held before is dropped without being destroyed.
    std::lock_guard lock(adMutex_);
    ad = std::move(loaded);
    // Written under the same lock as the ad, so IsAdAvailable cannot judge a new ad by the old
    // one's time.
    loadTime = utcNow();
  }
  engine::Debug::Log("End Request  ");
}

void AppOpenAdManager::ShowAppOpenAd() {
  if (isShowingAd) {
    engine::Debug::Log("AppOpenAd ISShowingAd");
    return;
  }
  const auto held = HeldAd();
  if (!held) {
    engine::Debug::Log("AppOpenAd  ad == null");
    // With nothing in stock this call only orders an ad; it is shown by a later call, not when it
    // arrives.
    LoadAd();
    return;
  }
  AttachHandlers(*held);
  engine::Debug::Log(std::string("appOpen toggle:") + TrueFalse(toggle));
  if (!toggle) return;
  isbannerhide = true;
  if (auto* ads = handler.get()) {
    ads->Hide_Left_SmallBannerEvent();
    ads->Hide_Right_SmallBannerEvent();
  }
  firebasecall::LogGAEvent("Admob_AppOpen_Show");
  held->Show();
  // Blocks another show until AppOpenToggle runs one second later. This covers the gap before the
  // SDK reports the ad as presented and isShowingAd becomes true.
  toggle = false;
  Invoke(
      "AppOpenToggle", [this] { AppOpenToggle(); }, 1.0);
}

void AppOpenAdManager::AttachHandlers(AppOpenAd& target) {
  engine::Ref<AppOpenAdManager> self(this);
  target.onAdDidPresentFullScreenContent += [self] {
    // Set directly on the SDK's thread, without waiting for the next pump, so that ShowAppOpenAd
    // sees it at once.
    isShowingAd = true;
    Queue(self, [](AppOpenAdManager&) { engine::Debug::Log("AppOpenAd presented."); });
  };
  target.onAdDidDismissFullScreenContent += [self] { Queue(self, [](AppOpenAdManager& m) { m.OnDismissed(); }); };
  target.onAdFailedToPresentFullScreenContent += [self](const AdError&) {
    isShowingAd = false;
    Queue(self, [](AppOpenAdManager& m) { m.OnFailedToPresent(); });
  };
  target.onAdDidRecordImpression += [self] {
    Queue(self, [](AppOpenAdManager& m) {
      engine::Debug::Log("AppOpenAd recorded an impression.");
      m.LoadAd();
    });
  };
  // Sent from the SDK's thread, so it reads only its own copy of the unit.
  target.onPaidEvent += [unit = CURRENT_AD_UNIT_ID](const engine::ads::AdValue& value) {
    engine::AnalyticsSdk::LogEvent("ad_impression", {{"ad_platform", "admob"},
                                                     {"ad_source", "admob"},
                                                     {"ad_unit_name", unit},
                                                     {"ad_format", "AppOpen"},
                                                     {"value", value.value},
                                                     {"currency", "USD"}});
  };
}

void AppOpenAdManager::OnDismissed() {
  engine::Debug::Log("AppOpenAd dismissed.");
  isShowingAd = false;
  Invoke(
      "OffShowingAds", [this] { OffShowingAds(); }, 0.5);
  // Banners are brought back only if a show hid them, and the flag is reset so that this happens
  // once per show.
  if (isbannerhide) {
    isbannerhide = false;
    if (auto* ads = handler.get()) {
      ads->Show_Left_SmallBanner();
      ads->Show_Right_SmallBanner();
    }
  }
  if (auto held = TakeAd()) held->Destroy();
  LoadAd();
}

void AppOpenAdManager::OnFailedToPresent() {
  engine::Debug::Log("AppOpenAd OnAdFailedToPresentFullScreenContent.");
  // Nothing is requested here; the next ShowAppOpenAd finds the slot empty and calls LoadAd.
  if (auto held = TakeAd()) held->Destroy();
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
  engine::Debug::Log(std::string("paused:") + TrueFalse(paused));
  if (paused) return;
  // Returning from a full-screen ad also counts as a resume. The flag uses up that one resume, and
  // the following one shows an app-open ad unless the flag has been set again.
  if (isInterstialAdPresent) {
    isInterstialAdPresent = false;
    return;
  }
  engine::Debug::Log("AppOpenAd show on pause:");
  ShowAppOpenAd();
}

void AppOpenAdManager::AppOpenToggle() { toggle = true; }

void AppOpenAdManager::OffShowingAds() { isShowingAd = false; }
