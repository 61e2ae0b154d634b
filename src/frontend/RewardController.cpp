/*
 * Requests a rewarded ad and keeps two callbacks in static slots until its outcome arrives.
 * PlayRewardedVideoResult fills the slots and then asks for the ad; getRewardNow or videoClosed
 * empties them later, on behalf of whichever controller registered last. The callbacks invoke that
 * controller's scene events with its object's name.
 */
#include "frontend/RewardController.h"

#include <string>
#include <utility>

#include "ads/ADsShower.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

RewardController::Callback RewardController::videoCompletionFunc;
RewardController::Callback RewardController::videoClosedFunc;

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The controller may be gone (its scene unloaded) by the time a reward arrives.
RewardController::Callback Raise(RewardController* controller, engine::ClickEvent RewardController::*event) {
  return [target = engine::Ref<RewardController>(controller), event] {
    if (RewardController* self = target.get()) (self->*event).Invoke(self->gameObject()->name());
  };
}

}  // namespace

void RewardController::PlayRewardedVideo() {
  PlayRewardedVideoResult();
  engine::Debug::Log(std::string("adPlayed") + TrueFalse(adPlayed));
}

bool RewardController::PlayRewardedVideoResult() {
  adPlayed = false;
  // A refused repeat returns before registering, so handlers that are already pending stay in
  // place.
  if (playAdOneTime && oneTime) return false;
  // Registering comes before the request, so a reward delivered while ShowRewarded is still
  // running finds its handlers. It happens even if no ad starts.
  RegisterPendingHandlers();
  if (ADsShower::initialize) adPlayed = ADsShower::ShowRewarded();
  if (adPlayed) {
    if (playAdOneTime) oneTime = true;
    adPlayedEvent.Invoke(gameObject()->name());
  }
  return adPlayed;
}

void RewardController::PlayIngAD() { engine::Debug::Log("Playing ADD"); }

void RewardController::RegisterPendingHandlers() {
  videoCompletionFunc = Raise(this, &RewardController::adCompletedEvent);
  videoClosedFunc = Raise(this, &RewardController::adClosedEvent);
}

void RewardController::getRewardNow() {
  Callback completion = std::exchange(videoCompletionFunc, nullptr);
  Callback closed = std::exchange(videoClosedFunc, nullptr);
  if (completion) completion();
  RunClose(std::move(closed));
}

// After getRewardNow the slot is already empty, so a close that follows does nothing unless a new
// request has registered since.
void RewardController::videoClosed() { RunClose(std::exchange(videoClosedFunc, nullptr)); }

void RewardController::RunClose(Callback closed) {
  if (!closed) return;
  closed();
  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
}

void RewardController::ResetStatics() {
  videoCompletionFunc = nullptr;
  videoClosedFunc = nullptr;
}
