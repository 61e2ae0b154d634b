// What the player does to the ads on screen: close, watch, skip or fail a
// full-screen ad, paid impressions, banner clicks. These report at once.
#include "platform/ads/AdSimulation.h"
#include "platform/engine/Engine.h"

namespace engine::ads {

namespace {

bool Rewards(FullScreenKind kind) {
  return kind == FullScreenKind::Rewarded || kind == FullScreenKind::RewardedInterstitial;
}

}  // namespace

// Returns an empty string when the act was carried out, otherwise the reason it was refused.
// ShowingNetwork only picks the branch: the mutex is not held between the calls, so PrimaryActs
// and SecondaryActs each check screen_ again under their own lock.
std::string AdSimulation::PlayerActs(PlayerAction action) {
  std::optional<AdNetwork> network = ShowingNetwork();
  if (!network) return "no full-screen ad is on screen";
  std::string why = *network == AdNetwork::Primary ? PrimaryActs(action) : SecondaryActs(action);
  SyncCover();  // the ad has gone: the app comes back
  return why;
}

// The player's act reports at once: the opening still due first, then a
// reward when earned, then the close. A failure replaces the opening and
// leaves the ad loaded.
std::string AdSimulation::PrimaryActs(PlayerAction action) {
  if (action == PlayerAction::Skip || action == PlayerAction::Unknown)
    return "skip and unknown apply to the secondary network's ads only";
  std::shared_ptr<FullScreenAdState> ad;
  bool openDue = false;
  {
    // State is decided under the lock and reported after it is released, because the delivered
    // tasks lock mutex_ themselves through IsDestroyed and OpenFullScreen.
    std::lock_guard lock(mutex_);
    if (!screen_ || !screen_->primary) return "no full-screen ad is on screen";
    // A failure stands in for the opening, so it is refused once the opening has been reported.
    if (action == PlayerAction::Fail && screen_->opened) return "the ad on screen has already opened";
    ad = screen_->primary;
    // A successful cancel means the queued opening had not run yet, so this method has to report
    // it itself, and the queue cannot report it a second time.
    openDue = reports_.Cancel(screen_->openReport);
    if (action == PlayerAction::Fail) {
      // ShowFullScreen cleared filled when it took the ad. Setting it again lets the same object
      // be shown once more: filled is tested before shownOnce matters, so the next Show is not
      // refused as already used. A destroyed ad stays unfilled.
      if (!ad->destroyed) ad->filled = true;
      screen_.reset();
    }
  }
  if (action == PlayerAction::Fail) {
    Deliver(AdNetwork::Primary, [this, ad] {
      if (!IsDestroyed(*ad)) ad->failedToShow.Invoke(AdError(AdErrorCode::ShowFailed, "The ad failed to show."));
    });
    return "";
  }
  if (openDue) {
    // screen_ must still hold this ad here, since OpenFullScreen returns without reporting when
    // the screen is empty or shows something else. That is why the reset comes afterwards.
    Deliver(AdNetwork::Primary, [this, ad] { OpenFullScreen(ad); });
    SyncCover();  // it opened, if only for a moment: the app went away
  }
  {
    std::lock_guard lock(mutex_);
    // Cleared before the close is reported, so a closed handler can show the next ad without being
    // told that another one is on screen.
    screen_.reset();
  }
  const bool earned = action == PlayerAction::Watch && Rewards(ad->kind);
  // A destroyed ad reports neither reward nor close, though the screen has been freed all the
  // same. For a rewarded kind that was watched, the order is the earnedReward event, the callback
  // given at show time, then closed.
  Deliver(AdNetwork::Primary, [this, ad, earned] {
    if (IsDestroyed(*ad)) return;
    if (earned) {
      const Reward reward;
      ad->earnedReward.Invoke(reward);
      // Copied under the lock and called outside it, so the callback may call back into the
      // simulation, for instance to set a new reward callback.
      std::function<void(const Reward&)> callback;
      {
        std::lock_guard lock(mutex_);
        callback = ad->showRewardCallback;
      }
      if (callback) callback(reward);
    }
    ad->closed.Invoke();
  });
  return "";
}

// Unlike PrimaryActs, this calls the listener directly on the caller's thread. Unit, listener and
// pending start are copied out first, because resetting screen_ discards them and the listener
// must be called without the lock.
std::string AdSimulation::SecondaryActs(PlayerAction action) {
  std::string adUnitId;
  ListenerRef<secondary::ShowListener> target;
  bool startDue = false;
  {
    std::lock_guard lock(mutex_);
    if (!screen_ || screen_->network != AdNetwork::Secondary) return "no full-screen ad is on screen";
    if (action == PlayerAction::Fail && screen_->opened) return "the ad on screen has already opened";
    adUnitId = screen_->adUnitId;
    target = screen_->listener;
    startDue = reports_.Cancel(screen_->openReport);
    // Gives back the fill that ShowSecondary took: a unit with one fill goes from 1 to 0 on show
    // and back to 1 here, so it can be shown again without a load.
    if (action == PlayerAction::Fail) ++secondaryFilled_[adUnitId];
    screen_.reset();
  }
  auto* listener = target.get();
  // With no listener left to tell, the act still succeeds: the screen has already been cleared.
  if (!listener) return "";
  if (action == PlayerAction::Fail) {
    listener->OnUnityAdsShowFailure(adUnitId, secondary::ShowError::VIDEO_PLAYER_ERROR, "Video player error");
    return "";
  }
  if (startDue) {
    listener->OnUnityAdsShowStart(adUnitId);
    // It opened, if only for a moment: the app went away.
    if (Engine::TryCurrent()) Application::SetCoveredByAd(true);
  }
  // Fail has returned above, so whatever is neither Watch nor Unknown counts as skipped.
  const auto state = action == PlayerAction::Watch     ? secondary::ShowCompletionState::COMPLETED
                     : action == PlayerAction::Unknown ? secondary::ShowCompletionState::UNKNOWN
                                                       : secondary::ShowCompletionState::SKIPPED;
  listener->OnUnityAdsShowComplete(adUnitId, state);
  return "";
}

// The value is in micros and passed on unscaled: 1250000 reports 1.25 USD. The ad need not have
// opened yet, but a destroyed ad reports nothing.
std::string AdSimulation::ReportPaid(int64_t value) {
  std::shared_ptr<FullScreenAdState> ad;
  {
    std::lock_guard lock(mutex_);
    if (!screen_) return "no full-screen ad is on screen";
    if (!screen_->primary) return "the secondary network reports no paid events";
    ad = screen_->primary;
  }
  Deliver(AdNetwork::Primary, [this, ad, value] {
    if (!IsDestroyed(*ad)) ad->paid.Invoke(AdValue{value, "USD", AdValue::PrecisionType::Precise});
  });
  return "";
}

// Goes to the newest view of the unit that is not destroyed, whether or not it is shown or filled;
// ClickBanner is stricter.
std::string AdSimulation::ReportBannerPaid(const std::string& adUnitId, int64_t value) {
  std::shared_ptr<BannerState> banner;
  {
    std::lock_guard lock(mutex_);
    banner = NewestBannerLocked(adUnitId);
  }
  if (!banner) return "no banner view of unit \"" + adUnitId + "\"";
  Deliver(AdNetwork::Primary, [banner, value] {
    banner->paid.Invoke(AdValue{value, "USD", AdValue::PrecisionType::Precise});
  });
  return "";
}

std::string AdSimulation::ClickBanner(const std::string& adUnitId) {
  std::shared_ptr<BannerState> banner;
  {
    std::lock_guard lock(mutex_);
    banner = NewestBannerLocked(adUnitId);
    if (!banner || !banner->shown || !banner->filled) return "no banner of unit \"" + adUnitId + "\" is on screen";
    // The close is queued while the opening is delivered directly below, so the two arrive as
    // separate reports. If the view is destroyed in between, the close is dropped.
    ScheduleLocked(AdNetwork::Primary, 0, [this, banner] {
      if (!BannerDestroyed(*banner)) banner->closed.Invoke();
    });
  }
  Deliver(AdNetwork::Primary, [banner] { banner->opening.Invoke(); });
  return "";
}

}  // namespace engine::ads
