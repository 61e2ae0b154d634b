// The app-open ad: a full-screen ad of the primary network shown during the
// splash and whenever the player brings the game back from the background.
// A persistent component of its own; it borrows the ads manager only to hide
// the two small banners while its ad is on screen and to show them again.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ads/AppOpenAd.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class AdmobAdsManager;

class AppOpenAdManager : public engine::Component {
 public:
  using UtcClock = std::function<std::chrono::system_clock::time_point()>;
  using AdLoader = std::function<void(const std::string& unit, engine::ScreenOrientation, const engine::ads::AdRequest&,
                                      engine::ads::AppOpenAd::LoadCallback)>;

  static constexpr const char* kObjectName = "AppOpenAdManager";
  static constexpr const char* kUnitSetting = "ads.app_open_unit";
  // An ad delivered this long ago is too old to show from the splash.
  static constexpr std::chrono::hours kMaxAdAge{4};

  std::string CURRENT_AD_UNIT_ID = "app-open";  // setting
  engine::Ref<AdmobAdsManager> handler;         // scene reference
  bool toggle = true;                           // a show is allowed; false for 1 s after each show
  bool isbannerhide = false;                    // the small banners were hidden by the last show
  bool isrecthide = false;                      // declared by the scene, never used
  bool is2ndbannerhide = false;

  // A full-screen ad of the ads manager was shown since the last resume.
  static bool isInterstialAdPresent;
  // An app-open ad is on screen. Written from the SDK's thread.
  static std::atomic<bool> isShowingAd;
  static engine::Ref<AppOpenAdManager> instance;
  static AppOpenAdManager* Instance() { return instance.get(); }

  // UTC "now", replaceable so tests can move the clock.
  static UtcClock utcNow;
  // The SDK's app-open load; replaceable so tests can make the request fail.
  static AdLoader loadAppOpenAd;

  // The persistent object with its settings applied and the ads manager as
  // its `handler` (when the manager exists already).
  static AppOpenAdManager* CreatePersistent();
  static void DeclareSettings();
  static void ResetStatics();

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  // An ad is held and was delivered less than 4 hours ago.
  bool IsAdAvailable() const;
  void LoadAd();
  void ShowAppOpenAd();
  void AppOpenToggle();
  void OffShowingAds();

  // The held ad (written by the SDK's load callback) and its delivery time.
  std::shared_ptr<engine::ads::AppOpenAd> HeldAd() const;
  std::chrono::system_clock::time_point LoadTime() const;

 private:
  void OnAdLoaded(std::shared_ptr<engine::ads::AppOpenAd> loaded, const std::optional<engine::ads::AdError>& error);
  void AttachHandlers(engine::ads::AppOpenAd& target);
  void OnDismissed();
  void OnFailedToPresent();
  std::shared_ptr<engine::ads::AppOpenAd> TakeAd();

  mutable std::mutex adMutex_;  // ad and loadTime cross from the SDK's thread
  std::shared_ptr<engine::ads::AppOpenAd> ad;
  std::chrono::system_clock::time_point loadTime{};
};
