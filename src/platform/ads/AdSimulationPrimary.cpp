// The simulated primary network: initialisation, full-screen ads and banner
// views. Its reports run on the worker thread (Deliver).
#include "platform/ads/AdSimulation.h"

namespace engine::ads {

namespace {

AdError NoFillError() { return AdError(AdErrorCode::NoFill, "No fill."); }

// Presented full-screen content is followed by an impression report on the
// kinds whose API has one.
bool ReportsImpression(FullScreenKind kind) {
  return kind == FullScreenKind::RewardedInterstitial || kind == FullScreenKind::AppOpen;
}

}  // namespace

// The request is recorded at once, but primaryInitialized_ turns true only when the scheduled
// answer runs. The adapter list is read at that moment, so changes made during the latency show in
// the status.
void AdSimulation::InitializePrimary(std::function<void(const InitializationStatus&)> onComplete) {
  std::lock_guard lock(mutex_);
  initializeAsked_[NetworkIndex(AdNetwork::Primary)] = true;
  ScheduleLocked(AdNetwork::Primary, NextLatencyLocked(), [this, onComplete = std::move(onComplete)] {
    InitializationStatus status;
    {
      // The task runs later, outside the lock taken by InitializePrimary, and takes its own. It
      // lets go before onComplete, which may call PrimaryInitialized.
      std::lock_guard lock(mutex_);
      primaryInitialized_ = true;
      status = InitializationStatus(adapters_);
    }
    if (onComplete) onComplete(status);
  });
}

bool AdSimulation::PrimaryInitialized() const {
  std::lock_guard lock(mutex_);
  return primaryInitialized_;
}

// The load is counted even for a destroyed ad, which then gets no answer. Whether it fills is
// drawn now rather than when the answer is due, so draws follow the order of the load calls
// whatever their latencies.
void AdSimulation::LoadFullScreen(const std::shared_ptr<FullScreenAdState>& ad,
                                  std::function<void(const std::optional<AdError>&)> completion) {
  std::lock_guard lock(mutex_);
  counters_.CountLoad(AdNetwork::Primary, ad->adUnitId);
  if (ad->destroyed) return;
  const bool fill = DrawFillLocked(AdNetwork::Primary, ad->adUnitId);
  ScheduleLocked(AdNetwork::Primary, NextLatencyLocked(),
                 [this, ad, fill, completion = std::move(completion)] { AnswerFullScreenLoad(ad, fill, completion); });
}

// A completion, when given, replaces the loaded and failedToLoad events; it gets nullopt on
// success. An ad destroyed while the load was under way gets neither.
void AdSimulation::AnswerFullScreenLoad(const std::shared_ptr<FullScreenAdState>& ad, bool fill,
                                        const std::function<void(const std::optional<AdError>&)>& completion) {
  {
    std::lock_guard lock(mutex_);
    if (ad->destroyed) return;
    // Set before the report, so a handler can show the ad straight away. A load without fill
    // leaves an earlier fill in place.
    if (fill) ad->filled = true;
  }
  const std::optional<AdError> error = fill ? std::nullopt : std::optional<AdError>(NoFillError());
  if (completion) {
    completion(error);
  } else if (fill) {
    ad->loaded.Invoke();
  } else {
    ad->failedToLoad.Invoke(*error);
  }
}

// False again as soon as ShowFullScreen takes the fill, not just after the ad has closed.
bool AdSimulation::IsLoaded(const FullScreenAdState& ad) const {
  std::lock_guard lock(mutex_);
  return ad.filled && !ad.destroyed;
}

void AdSimulation::ShowFullScreen(const std::shared_ptr<FullScreenAdState>& ad) {
  std::lock_guard lock(mutex_);
  counters_.CountShow(AdNetwork::Primary, ad->adUnitId);
  if (ad->destroyed) return;
  std::optional<AdError> error;
  // The occupied screen is tested first. Showing one ad twice in a row therefore gives
  // AlreadyShowing while it is up, and AdAlreadyUsed once it has closed, unless a new load has
  // filled it.
  if (screen_)
    error = AdError(AdErrorCode::AlreadyShowing, "Another full-screen ad is being shown.");
  else if (!ad->filled)
    error = ad->shownOnce ? AdError(AdErrorCode::AdAlreadyUsed, "The ad has already been shown.")
                          : AdError(AdErrorCode::AdNotReady, "The ad is not ready to be shown.");
  if (error) {
    // Queued rather than invoked here, because mutex_ is held and both IsDestroyed and the
    // handlers may need it.
    ScheduleLocked(AdNetwork::Primary, 0, [this, ad, error = *error] {
      if (!IsDestroyed(*ad)) ad->failedToShow.Invoke(error);
    });
    return;
  }
  ad->filled = false;
  ad->shownOnce = true;
  Screen screen;
  screen.network = AdNetwork::Primary;
  screen.adUnitId = ad->adUnitId;
  screen.primary = ad;
  // screen_ is occupied from this call on, before the opening is reported, so a second show is
  // refused meanwhile. The returned handle lets PrimaryActs cancel the opening if the player acts
  // first.
  screen.openReport = ScheduleLocked(AdNetwork::Primary, 0, [this, ad] { OpenFullScreen(ad); });
  screen_ = std::move(screen);
}

void AdSimulation::SetShowRewardCallback(FullScreenAdState& ad, std::function<void(const Reward&)> callback) {
  std::lock_guard lock(mutex_);
  ad.showRewardCallback = std::move(callback);
}

// Reached from the queue or directly from PrimaryActs. The check on screen_ and its opened flag
// makes the opening report at most once per show, and drops it if the ad has already left the
// screen.
void AdSimulation::OpenFullScreen(const std::shared_ptr<FullScreenAdState>& ad) {
  int64_t paidValue = 0;
  {
    std::lock_guard lock(mutex_);
    if (!screen_ || screen_->primary != ad || screen_->opened) return;
    // Set even for a destroyed ad: it counts as opened, so a later Fail is refused, but it raises
    // no events.
    screen_->opened = true;
    if (ad->destroyed) return;
    // Copied under the lock for use after it. Zero or less means no automatic paid event.
    paidValue = autoPaidValue_;
  }
  ad->opened.Invoke();
  if (ReportsImpression(ad->kind)) ad->impression.Invoke();
  if (paidValue > 0) ad->paid.Invoke(AdValue{paidValue, "USD", AdValue::PrecisionType::Precise});
}

// Leaves screen_ alone: an ad destroyed while showing goes on occupying the screen until the
// player acts on it, and reports nothing more.
void AdSimulation::DestroyFullScreen(FullScreenAdState& ad) {
  std::lock_guard lock(mutex_);
  ad.destroyed = true;
  ad.filled = false;
}

bool AdSimulation::IsDestroyed(const FullScreenAdState& ad) const {
  std::lock_guard lock(mutex_);
  return ad.destroyed;
}

void AdSimulation::CreateBanner(const std::shared_ptr<BannerState>& banner) {
  std::lock_guard lock(mutex_);
  counters_.CountView(banner->adUnitId);
  // The list holds weak pointers, so views that are gone leave expired entries; they are swept
  // here. Appending keeps creation order, which NewestBannerLocked relies on.
  std::erase_if(banners_, [](const std::weak_ptr<BannerState>& weak) { return weak.expired(); });
  banners_.push_back(banner);
}

// Drawn at the call and answered after the latency, like LoadFullScreen, but the answer comes
// through the events alone. A view destroyed meanwhile gets none.
void AdSimulation::LoadBanner(const std::shared_ptr<BannerState>& banner) {
  std::lock_guard lock(mutex_);
  counters_.CountLoad(AdNetwork::Primary, banner->adUnitId);
  if (banner->destroyed) return;
  const bool fill = DrawFillLocked(AdNetwork::Primary, banner->adUnitId);
  ScheduleLocked(AdNetwork::Primary, NextLatencyLocked(), [this, banner, fill] {
    {
      std::lock_guard lock(mutex_);
      if (banner->destroyed) return;
      // A failed refresh leaves what the view already shows.
      if (fill) banner->filled = true;
    }
    if (fill)
      banner->loaded.Invoke();
    else
      banner->failedToLoad.Invoke(NoFillError());
  });
}

void AdSimulation::SetBannerShown(BannerState& banner, bool shown) {
  std::lock_guard lock(mutex_);
  // Ignored after DestroyBanner, so a late Show cannot bring the view back.
  if (!banner.destroyed) banner.shown = shown;
}

void AdSimulation::SetBannerPosition(BannerState& banner, AdPosition position) {
  std::lock_guard lock(mutex_);
  banner.position = position;
}

AdPosition AdSimulation::BannerPosition(const BannerState& banner) const {
  std::lock_guard lock(mutex_);
  return banner.position;
}

bool AdSimulation::BannerShown(const BannerState& banner) const {
  std::lock_guard lock(mutex_);
  return banner.shown && !banner.destroyed;
}

void AdSimulation::DestroyBanner(BannerState& banner) {
  std::lock_guard lock(mutex_);
  banner.destroyed = true;
  banner.shown = false;
}

bool AdSimulation::BannerDestroyed(const BannerState& banner) const {
  std::lock_guard lock(mutex_);
  return banner.destroyed;
}

// The caller must hold mutex_. Searches from the latest created backwards, skipping expired and
// destroyed views: with two views of one unit, the older is returned once the newer is destroyed.
std::shared_ptr<BannerState> AdSimulation::NewestBannerLocked(const std::string& adUnitId) const {
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
    if (auto banner = it->lock(); banner && banner->adUnitId == adUnitId && !banner->destroyed) return banner;
  return nullptr;
}

}  // namespace engine::ads
