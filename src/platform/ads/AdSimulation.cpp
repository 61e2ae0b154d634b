/*
 * Holds the shared state of the simulated ad networks and decides when and on which thread their
 * reports run. ScheduleLocked queues a report with a due time; Pump, with an engine, or Advance,
 * without one, takes the due ones, and Deliver runs them. One mutex guards the state: the methods
 * ending in Locked, and ApplySettings, expect it held, while DeliverDue releases it before running
 * reports. Reset loads the starting values from the settings, and the setters override them until
 * the next Reset.
 */
#include "platform/ads/AdSimulation.h"

#include <algorithm>
#include <limits>

#include "platform/ads/MainThreadExecutor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Settings.h"

namespace engine::ads {

namespace {

constexpr const char* kFillRateSetting = "ads.fill_rate";
constexpr const char* kLatencySetting = "ads.latency_seconds";
constexpr const char* kJitterSetting = "ads.latency_jitter_seconds";
constexpr const char* kPaidValueSetting = "ads.paid_value";
constexpr const char* kSeedSetting = "ads.seed";
// Up to ten minutes: far beyond any real network's answer or any ad's length.
// Negative seconds have always meant none (their readers clamp them).
constexpr SettingRange kAdSeconds{-std::numeric_limits<double>::max(), 600.0};

std::map<std::string, AdapterStatus> DefaultAdapters() {
  return {{"engine.ads.PrimaryNetwork", AdapterStatus{AdapterState::Ready, "Ready", 0}}};
}

}  // namespace

AdSimulation& AdSimulation::Instance() {
  static AdSimulation simulation;
  return simulation;
}

AdSimulation::AdSimulation() : adapters_(DefaultAdapters()) {}

void AdSimulation::DeclareSettings() {
  auto& settings = Settings::Instance();
  settings.Declare(kFillRateSetting, 1.0, "share of ad load requests the simulated networks fill (0 to 1)",
                   SettingRange{0.0, 1.0});
  settings.Declare(kLatencySetting, 0.5, "unscaled seconds from an ad load request to its answer", kAdSeconds);
  settings.Declare(kJitterSetting, 0.0, "up to this many more seconds, drawn per ad request", kAdSeconds);
  settings.Declare(kPaidValueSetting, 0, "paid-event value reported at each ad impression (0: none)",
                   SettingRange{0.0, std::numeric_limits<int>::max()});
  settings.Declare(kSeedSetting, 1, "seed of the simulated ad networks' draws");
  settings.Declare(kRewardCountdownSetting, 5.0,
                   "unscaled seconds a rewarded or video ad plays before closing it counts as watched", kAdSeconds);
}

void AdSimulation::ResetStatics() {
  MainThreadExecutor::ResetStatics();
  Instance().Reset();
}

void AdSimulation::Reset() {
  // The lock covers the whole reset, so no other thread sees a half-cleared state through these
  // methods; worker_ is not touched.
  std::lock_guard lock(mutex_);
  forcedFill_.clear();
  adapters_ = DefaultAdapters();
  secondaryInitFailure_.reset();
  clock_ = 0;
  frame_ = 0;
  lastPumpFrame_ = 0;
  reports_.Clear();
  counters_.Clear();
  initializeAsked_[0] = initializeAsked_[1] = false;
  primaryInitialized_ = secondaryInitialized_ = secondaryTestMode_ = false;
  secondaryGameId_.clear();
  secondaryFilled_.clear();
  banners_.clear();
  screen_.reset();
  // Also replaces any latency, fill rate and paid value the setters left, and reseeds the draws.
  ApplySettings();
}

// Called with the lock held.
void AdSimulation::ApplySettings() {
  DeclareSettings();
  const auto& settings = Settings::Instance();
  fillRate_ = std::clamp(settings.Get<double>(kFillRateSetting), 0.0, 1.0);
  latency_ = std::max(0.0, settings.Get<double>(kLatencySetting));
  jitter_ = std::max(0.0, settings.Get<double>(kJitterSetting));
  autoPaidValue_ = std::max(0, settings.Get<int>(kPaidValueSetting));
  // The same seed and the same order of requests give the same draws.
  random_.seed(static_cast<uint32_t>(settings.Get<int>(kSeedSetting)));
}

// --- Driving ------------------------------------------------------------------

void AdSimulation::SetFill(AdNetwork network, const std::string& adUnitId, bool fill) {
  std::lock_guard lock(mutex_);
  forcedFill_[{network, adUnitId}] = fill;
}

void AdSimulation::SetLatency(double seconds) {
  std::lock_guard lock(mutex_);
  latency_ = std::max(0.0, seconds);
  // Leftover jitter would still be added to each latency, so an exact value needs it at 0.
  jitter_ = 0;
}

double AdSimulation::latency() const {
  std::lock_guard lock(mutex_);
  return latency_;
}

void AdSimulation::SetFillRate(double rate) {
  std::lock_guard lock(mutex_);
  fillRate_ = std::clamp(rate, 0.0, 1.0);
}

void AdSimulation::SetAdapters(std::map<std::string, AdapterStatus> adapters) {
  std::lock_guard lock(mutex_);
  adapters_ = std::move(adapters);
}

void AdSimulation::SetSecondaryInitFailure(std::optional<secondary::InitializationError> error) {
  std::lock_guard lock(mutex_);
  secondaryInitFailure_ = error;
}

void AdSimulation::SetAutoPaidValue(int64_t value) {
  std::lock_guard lock(mutex_);
  autoPaidValue_ = std::max<int64_t>(0, value);
}

// --- Inspecting -----------------------------------------------------------------

std::vector<AdSimulation::ShownBanner> AdSimulation::VisibleBanners() const {
  std::lock_guard lock(mutex_);
  std::vector<ShownBanner> shown;
  for (const auto& weak : banners_) {
    // Banners are held weakly, so a view its owner has dropped fails to lock and is passed over.
    auto banner = weak.lock();
    if (banner && !banner->destroyed && banner->shown && banner->filled)
      shown.push_back({banner->adUnitId, banner->position, banner->size});
  }
  return shown;
}

std::optional<AdSimulation::ShownFullScreenAd> AdSimulation::FullScreenAd() const {
  std::lock_guard lock(mutex_);
  if (!screen_) return std::nullopt;
  ShownFullScreenAd ad;
  ad.serial = screen_->openReport;
  ad.network = screen_->network;
  ad.adUnitId = screen_->adUnitId;
  if (screen_->primary) ad.kind = screen_->primary->kind;
  ad.opened = screen_->opened;
  return ad;
}

std::string AdSimulation::Showing() const {
  std::lock_guard lock(mutex_);
  return screen_ ? screen_->adUnitId : "none";
}

std::optional<AdNetwork> AdSimulation::ShowingNetwork() const {
  std::lock_guard lock(mutex_);
  if (!screen_) return std::nullopt;
  return screen_->network;
}

int AdSimulation::Loads(AdNetwork network, const std::string& adUnitId) const {
  std::lock_guard lock(mutex_);
  return counters_.Loads(network, adUnitId);
}

int AdSimulation::Shows(AdNetwork network, const std::string& adUnitId) const {
  std::lock_guard lock(mutex_);
  return counters_.Shows(network, adUnitId);
}

int AdSimulation::Views(const std::string& adUnitId) const {
  std::lock_guard lock(mutex_);
  return counters_.Views(adUnitId);
}

bool AdSimulation::Visible(const std::string& adUnitId) const {
  std::lock_guard lock(mutex_);
  for (const auto& weak : banners_) {
    auto banner = weak.lock();
    if (banner && banner->adUnitId == adUnitId && !banner->destroyed && banner->shown && banner->filled) return true;
  }
  return false;
}

bool AdSimulation::Initialized(AdNetwork network) const {
  std::lock_guard lock(mutex_);
  return initializeAsked_[NetworkIndex(network)];
}

size_t AdSimulation::PendingReports() const {
  std::lock_guard lock(mutex_);
  return reports_.size();
}

std::thread::id AdSimulation::WorkerThreadId() { return worker_.id(); }

bool AdSimulation::OnWorkerThread() const { return worker_.OnWorker(); }

// --- Time and delivery ------------------------------------------------------------

AdSimulation::Moment AdSimulation::NowLocked() const {
  // While an engine is current, its time and tick count apply and clock_ is ignored; Advance moves
  // only clock_.
  if (auto* engine = Engine::TryCurrent()) return {engine->time().unscaledTime, engine->time().tickCount};
  return {clock_, frame_};
}

uint64_t AdSimulation::ScheduleLocked(AdNetwork network, double delay, std::function<void()> body) {
  const Moment now = NowLocked();
  // The frame goes along with the due time so that a report with no delay still waits for a later
  // frame.
  return reports_.Add(network, now.time + delay, now.frame, std::move(body));
}

double AdSimulation::NextLatencyLocked() {
  // Without jitter nothing is drawn, so random_ stays where it was for the fill draws. With
  // latency 0.5 and jitter 0.2 the answer comes after 0.5 to 0.7 seconds.
  if (jitter_ <= 0) return latency_;
  return latency_ + std::uniform_real_distribution<double>(0.0, jitter_)(random_);
}

bool AdSimulation::DrawFillLocked(AdNetwork network, const std::string& adUnitId) {
  // A forced fill wins over the rate, and rates of 0 and 1 are settled without a draw. At rate 0.3
  // a draw of 0.25 fills and a draw of 0.3 does not.
  if (auto forced = forcedFill_.find({network, adUnitId}); forced != forcedFill_.end()) return forced->second;
  if (fillRate_ >= 1) return true;
  if (fillRate_ <= 0) return false;
  return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < fillRate_;
}

bool AdSimulation::Pump() {
  Moment now;
  {
    std::lock_guard lock(mutex_);
    now = NowLocked();
    // lastPumpFrame_ starts at 0, so frame 0 is exempt; otherwise a first pump there would count
    // as a repeat.
    if (now.frame == lastPumpFrame_ && now.frame != 0) return false;
    lastPumpFrame_ = now.frame;
  }
  const bool background = Engine::TryCurrent() && Application::isPaused();
  // While paused, secondary reports stay queued; nullopt lets both networks through.
  DeliverDue(now, background ? std::optional(AdNetwork::Primary) : std::nullopt);
  return true;
}

void AdSimulation::SyncCover() const {
  if (!Engine::TryCurrent() || OnWorkerThread()) return;
  bool covered = false;
  {
    // An ad still waiting to open does not cover the game. The flag is copied out so that the
    // application is told without the lock held, since code reacting to it could call back into
    // this class.
    std::lock_guard lock(mutex_);
    covered = screen_ && screen_->opened;
  }
  // Told only on a change, so a steady cover is not announced again every frame.
  if (covered != Engine::Current().app().coveredByAd) Application::SetCoveredByAd(covered);
}

void AdSimulation::Advance(double unscaledSeconds) {
  Moment now;
  {
    std::lock_guard lock(mutex_);
    // A negative length leaves the clock still, yet the frame count moves on, which lets a
    // zero-latency report fall due. At latency 0.5, three steps of 0.2 deliver the answer on the
    // third, at 0.6.
    clock_ += std::max(0.0, unscaledSeconds);
    ++frame_;
    now = {clock_, frame_};
  }
  DeliverDue(now);
}

// The reports due now are taken in one go, in order of due time, then of
// asking; what they ask for in turn waits for a later frame.
void AdSimulation::DeliverDue(Moment now, std::optional<AdNetwork> only) {
  std::vector<ReportQueue::Report> due;
  {
    // Reports are taken under the lock but run outside it: the mutex is not recursive, so a report
    // that called SetFill or asked for another load would deadlock.
    std::lock_guard lock(mutex_);
    due = reports_.TakeDue(now.time, now.frame, only);
  }
  for (const auto& report : due) Deliver(report.network, report.body);
}

void AdSimulation::Deliver(AdNetwork network, const std::function<void()>& body) {
  // RunAndWait returns after the body has run, so the next report, on either network, starts only
  // then.
  if (network == AdNetwork::Primary)
    worker_.RunAndWait(body);
  else
    body();
}

}  // namespace engine::ads
