// The one simulation behind both ad networks. Class-wide: it lives for the
// process and ResetStatics() starts a fresh app run (defaults from the
// settings, nothing pending, counters at 0).
//
// Time: the networks keep their own unscaled clock, advanced once per frame
// by AdSdkPump (Advance). A load is answered `latency` seconds after the
// request, never before the next frame (latency 0 = next frame). Whether it
// fills is decided when it is asked: per network and unit, forced by
// SetFill, else drawn with the fill rate (1 by default: every request fills).
//
// Threads: primary reports are run on the simulation's worker thread (a real
// std::thread), one at a time, while the main thread waits for each, so runs
// repeat exactly; secondary reports run on the main thread. Reports fall due
// only inside Advance(), or inside the player and paid calls below (which
// report at once). All member functions are thread-safe; none holds the lock
// while a report runs, so reports may call back into the SDKs.
//
// Full-screen ads: one at a time on screen. A show of an ad that is loaded
// (filled and not shown since) puts it on screen and reports opened on the
// next frame; it stays until PlayerActs. Any other show reports a failure on
// the next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdRequestCounters.h"
#include "platform/ads/AdWorkerThread.h"
#include "platform/ads/BannerState.h"
#include "platform/ads/FullScreenAdState.h"
#include "platform/ads/InitializationStatus.h"
#include "platform/ads/ListenerRef.h"
#include "platform/ads/ReportQueue.h"
#include "platform/ads/secondary/InitializationListener.h"
#include "platform/ads/secondary/LoadListener.h"
#include "platform/ads/secondary/ShowListener.h"

namespace engine::ads {

// Unscaled seconds a rewarded or video ad plays before closing it counts as
// watched to the end (the desktop's ad overlay counts them down).
inline constexpr const char* kRewardCountdownSetting = "ads.reward_countdown_seconds";

class AdSimulation {
 public:
  static AdSimulation& Instance();

  // Settings "ads.*" (see AdSimulation.cpp); safe to call again.
  static void DeclareSettings();
  // A fresh app run: settings re-read, forced fills, counters, screen and
  // everything pending dropped. The executor's queue is dropped too.
  static void ResetStatics();

  // --- Driving it (main thread: scenario commands, tests) -----------------
  void SetFill(AdNetwork network, const std::string& adUnitId, bool fill);
  void SetLatency(double seconds);  // exact from now on (no jitter); negative counts as 0
  double latency() const;
  void SetFillRate(double rate);  // for units without a forced fill
  // The adapters the primary initialisation reports (default: one, ready).
  void SetAdapters(std::map<std::string, AdapterStatus> adapters);
  // The secondary initialisation fails with this error from now on.
  void SetSecondaryInitFailure(std::optional<secondary::InitializationError> error);
  // Value of the paid event reported automatically at each primary
  // impression; 0 (the default) reports none.
  void SetAutoPaidValue(int64_t value);

  // The player acts on the full-screen ad on screen. Returns "" or why it
  // cannot ("no full-screen ad is on screen", "the ad on screen has already
  // opened", "skip applies to the secondary network's ads only").
  std::string PlayerActs(PlayerAction action);
  // The full-screen ad on screen / the newest live banner view of the unit
  // reports a paid event (on the worker thread, at once). "" or why not.
  std::string ReportPaid(int64_t value);
  std::string ReportBannerPaid(const std::string& adUnitId, int64_t value);
  // The player opens the banner's full-screen content and comes back:
  // opening, then closed on the next frame. "" or why not.
  std::string ClickBanner(const std::string& adUnitId);

  // --- Inspecting it --------------------------------------------------------
  // What the player sees: a banner view shown and filled, where and how big.
  struct ShownBanner {
    std::string adUnitId;
    AdPosition position = AdPosition::Top;
    AdSize size;
  };
  // The full-screen ad on screen. `serial` differs for every show that
  // reached the screen, so a watcher tells a new ad from the one it saw.
  struct ShownFullScreenAd {
    uint64_t serial = 0;
    AdNetwork network = AdNetwork::Primary;
    std::string adUnitId;
    std::optional<FullScreenKind> kind;  // the primary network's ads only
    bool opened = false;                 // its opening has been reported
  };
  std::vector<ShownBanner> VisibleBanners() const;  // in creation order: later ones on top
  std::optional<ShownFullScreenAd> FullScreenAd() const;
  std::string Showing() const;  // unit id of the full-screen ad on screen, or "none"
  std::optional<AdNetwork> ShowingNetwork() const;
  int Loads(AdNetwork network, const std::string& adUnitId) const;  // load requests
  int Shows(AdNetwork network, const std::string& adUnitId) const;  // show requests
  int Views(const std::string& adUnitId) const;                     // banner views created
  bool Visible(const std::string& adUnitId) const;                  // a view of the unit is shown and filled
  bool Initialized(AdNetwork network) const;                        // the SDK was asked to initialise
  size_t PendingReports() const;                                    // scheduled, not yet delivered
  std::thread::id WorkerThreadId();                                 // the primary SDK's callback thread
  bool OnWorkerThread() const;

  // --- The frame ---------------------------------------------------------------
  // AdSdkPump, once per frame: the reports due by the current engine's
  // unscaled time are delivered, in order. A second call in one frame does
  // nothing. In a background frame only the primary network's reports come
  // (on the worker thread); the secondary's run on the main thread, in game
  // code, so they wait for the first game frame back.
  bool Pump();  // false when this frame was pumped already
  // Main thread: tells the application whether a full-screen ad that has
  // opened covers it, so the app goes to the background and comes back as
  // on a phone. AdSdkPump calls it after each pump; the player's acts call
  // it themselves.
  void SyncCover() const;
  // Without an engine (unit tests): one frame of the given length.
  void Advance(double unscaledSeconds);

  // --- Used by the SDK classes -----------------------------------------------
  void InitializePrimary(std::function<void(const InitializationStatus&)> onComplete);
  bool PrimaryInitialized() const;
  // completion: the static Load's callback (rewarded interstitial, app-open);
  // without one the ad's loaded / failed-to-load events report.
  void LoadFullScreen(const std::shared_ptr<FullScreenAdState>& ad,
                      std::function<void(const std::optional<AdError>&)> completion = {});
  void ShowFullScreen(const std::shared_ptr<FullScreenAdState>& ad);
  void SetShowRewardCallback(FullScreenAdState& ad, std::function<void(const Reward&)> callback);
  bool IsLoaded(const FullScreenAdState& ad) const;
  void DestroyFullScreen(FullScreenAdState& ad);
  bool IsDestroyed(const FullScreenAdState& ad) const;
  void CreateBanner(const std::shared_ptr<BannerState>& banner);
  void LoadBanner(const std::shared_ptr<BannerState>& banner);
  void SetBannerShown(BannerState& banner, bool shown);
  void SetBannerPosition(BannerState& banner, AdPosition position);
  AdPosition BannerPosition(const BannerState& banner) const;
  bool BannerShown(const BannerState& banner) const;
  void DestroyBanner(BannerState& banner);
  bool BannerDestroyed(const BannerState& banner) const;

  void InitializeSecondary(const std::string& gameId, bool testMode, secondary::InitializationListener* listener);
  bool SecondaryInitialized() const;
  bool SecondaryTestMode() const;
  std::string SecondaryGameId() const;
  void LoadSecondary(const std::string& adUnitId, secondary::LoadListener* listener);
  void ShowSecondary(const std::string& adUnitId, secondary::ShowListener* listener);

 private:
  struct Moment {
    double time;
    uint64_t frame;
  };
  // The full-screen ad on screen.
  struct Screen {
    AdNetwork network = AdNetwork::Primary;
    std::string adUnitId;
    std::shared_ptr<FullScreenAdState> primary;
    ListenerRef<secondary::ShowListener> listener;
    bool opened = false;
    uint64_t openReport = 0;
  };

  AdSimulation();
  ~AdSimulation() = default;

  void Reset();
  void ApplySettings();
  Moment NowLocked() const;
  uint64_t ScheduleLocked(AdNetwork network, double delay, std::function<void()> body);
  double NextLatencyLocked();
  bool DrawFillLocked(AdNetwork network, const std::string& adUnitId);
  void DeliverDue(Moment now, std::optional<AdNetwork> only = std::nullopt);
  void Deliver(AdNetwork network, const std::function<void()>& body);
  std::string PrimaryActs(PlayerAction action);
  std::string SecondaryActs(PlayerAction action);
  void AnswerFullScreenLoad(const std::shared_ptr<FullScreenAdState>& ad, bool fill,
                            const std::function<void(const std::optional<AdError>&)>& completion);
  void OpenFullScreen(const std::shared_ptr<FullScreenAdState>& ad);
  std::shared_ptr<BannerState> NewestBannerLocked(const std::string& adUnitId) const;

  mutable std::mutex mutex_;
  AdWorkerThread worker_;

  // Settings and what the drivers forced.
  double latency_ = 0.5;
  double jitter_ = 0;
  double fillRate_ = 1;
  int64_t autoPaidValue_ = 0;
  std::mt19937 random_{1};
  std::map<std::pair<AdNetwork, std::string>, bool> forcedFill_;
  std::map<std::string, AdapterStatus> adapters_;
  std::optional<secondary::InitializationError> secondaryInitFailure_;

  // The clock without an engine (Advance), and the reports under way.
  double clock_ = 0;
  uint64_t frame_ = 0;
  uint64_t lastPumpFrame_ = 0;
  ReportQueue reports_;

  // What the networks were asked, and what they hold.
  AdRequestCounters counters_;
  bool initializeAsked_[2] = {false, false};
  bool primaryInitialized_ = false;
  bool secondaryInitialized_ = false;
  bool secondaryTestMode_ = false;
  std::string secondaryGameId_;
  std::map<std::string, int> secondaryFilled_;       // loads filled and not yet shown, per unit
  std::vector<std::weak_ptr<BannerState>> banners_;  // in creation order
  std::optional<Screen> screen_;
};

}  // namespace engine::ads
