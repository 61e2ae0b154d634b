// A button's rewarded video: asks the ad front for a rewarded ad and raises
// the scene's events when the ad starts, when it pays and when it has
// closed. Only one request is pending for the whole game: the controller
// that asked last receives the next reward.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/ClickEvent.h"

class RewardController : public engine::Component {
 public:
  using Callback = std::function<void()>;

  engine::ClickEvent adPlayedEvent;     // the ad started
  engine::ClickEvent adCompletedEvent;  // the reward was earned
  engine::ClickEvent adClosedEvent;     // the ad has closed, after a reward
  bool playAdOneTime = false;           // the button works once only
  bool oneTime = false;                 // set after that one start
  bool adPlayed = false;                // whether the last request started an ad

  // The pending completion and close handlers of the controller that asked last.
  static Callback videoCompletionFunc;
  static Callback videoClosedFunc;

  // Asks for an ad and logs "adPlayed" with the answer.
  void PlayRewardedVideo();
  // The same request without the log line; true when an ad started.
  bool PlayRewardedVideoResult();
  void PlayIngAD();

  // The reward has arrived: completion first, then the close.
  static void getRewardNow();
  // Runs the pending close handler and turns the screen to landscape-left;
  // nothing when no close handler is pending.
  static void videoClosed();

  static void ResetStatics();

 private:
  void RegisterPendingHandlers();
  // Handlers are taken out before they run, so a handler that asks for the
  // next video keeps the pair that request registers.
  static void RunClose(Callback closed);
};
