// The simulated secondary network: its reports run on the main thread, from
// the frame pump.
#include "platform/ads/AdSimulation.h"

namespace engine::ads {

// The outcome is fixed at the call: an empty game id gives INVALID_ARGUMENT and takes precedence
// over the configured failure. Game id and test mode are stored even when initialisation is going
// to fail.
void AdSimulation::InitializeSecondary(const std::string& gameId, bool testMode,
                                       secondary::InitializationListener* listener) {
  std::lock_guard lock(mutex_);
  initializeAsked_[NetworkIndex(AdNetwork::Secondary)] = true;
  secondaryGameId_ = gameId;
  secondaryTestMode_ = testMode;
  const auto failure =
      gameId.empty() ? std::optional(secondary::InitializationError::INVALID_ARGUMENT) : secondaryInitFailure_;
  ListenerRef<secondary::InitializationListener> target(listener);
  ScheduleLocked(AdNetwork::Secondary, NextLatencyLocked(), [this, target, failure] {
    if (!failure) {
      // The lock covers the flag alone and ends before the listener is called, so
      // OnInitializationComplete can query SecondaryInitialized and get true.
      std::lock_guard lock(mutex_);
      secondaryInitialized_ = true;
    }
    // Resolved when the report runs, not when it was queued. Without a listener the report is
    // dropped, but the state change above stands.
    auto* listener = target.get();
    if (!listener) return;
    if (failure)
      listener->OnInitializationFailed(*failure, failure == secondary::InitializationError::INVALID_ARGUMENT
                                                     ? "Game id is empty"
                                                     : "Initialization failed");
    else
      listener->OnInitializationComplete();
  });
}

bool AdSimulation::SecondaryInitialized() const {
  std::lock_guard lock(mutex_);
  return secondaryInitialized_;
}

bool AdSimulation::SecondaryTestMode() const {
  std::lock_guard lock(mutex_);
  return secondaryTestMode_;
}

std::string AdSimulation::SecondaryGameId() const {
  std::lock_guard lock(mutex_);
  return secondaryGameId_;
}

// Whether the load fills is drawn at the call; the fill itself is added when the answer is due, so
// a show before then is refused as not ready.
void AdSimulation::LoadSecondary(const std::string& adUnitId, secondary::LoadListener* listener) {
  std::lock_guard lock(mutex_);
  counters_.CountLoad(AdNetwork::Secondary, adUnitId);
  const bool fill = DrawFillLocked(AdNetwork::Secondary, adUnitId);
  ListenerRef<secondary::LoadListener> target(listener);
  ScheduleLocked(AdNetwork::Secondary, NextLatencyLocked(), [this, adUnitId, fill, target] {
    if (fill) {
      std::lock_guard lock(mutex_);
      // Fills are counted per unit, not flagged: two filled loads allow two shows. Counted before
      // OnUnityAdsAdLoaded, so the listener can show the ad from within that call.
      ++secondaryFilled_[adUnitId];
    }
    auto* listener = target.get();
    if (!listener) return;
    if (fill)
      listener->OnUnityAdsAdLoaded(adUnitId);
    else
      listener->OnUnityAdsFailedToLoad(adUnitId, secondary::LoadError::NO_FILL, "No fill for ad unit " + adUnitId);
  });
}

// One screen is shared by both networks, so an ad of the primary network also causes
// ALREADY_SHOWING, which is tested before the unit's fills.
void AdSimulation::ShowSecondary(const std::string& adUnitId, secondary::ShowListener* listener) {
  std::lock_guard lock(mutex_);
  counters_.CountShow(AdNetwork::Secondary, adUnitId);
  ListenerRef<secondary::ShowListener> target(listener);
  std::optional<secondary::ShowError> error;
  if (screen_)
    error = secondary::ShowError::ALREADY_SHOWING;
  else if (secondaryFilled_[adUnitId] == 0)
    error = secondary::ShowError::NOT_READY;
  if (error) {
    ScheduleLocked(AdNetwork::Secondary, 0, [adUnitId, target, error = *error] {
      if (auto* listener = target.get())
        listener->OnUnityAdsShowFailure(
            adUnitId, error,
            error == secondary::ShowError::NOT_READY ? "Ad unit is not ready" : "Another ad is being shown");
    });
    return;
  }
  // The fill is spent at the show call. SecondaryActs returns it if the player's act is a failure.
  --secondaryFilled_[adUnitId];
  Screen screen;
  screen.network = AdNetwork::Secondary;
  screen.adUnitId = adUnitId;
  screen.listener = target;
  screen.openReport = ScheduleLocked(AdNetwork::Secondary, 0, [this, adUnitId, target] {
    {
      std::lock_guard lock(mutex_);
      // The screen may have been cleared or the opening already reported by the time this runs;
      // the start is then left out.
      if (!screen_ || screen_->network != AdNetwork::Secondary || screen_->opened) return;
      screen_->opened = true;
    }
    if (auto* listener = target.get()) listener->OnUnityAdsShowStart(adUnitId);
  });
  // Stored after scheduling but under the same lock, so the queued report, which locks first,
  // finds the screen complete with its handle.
  screen_ = std::move(screen);
}

}  // namespace engine::ads
