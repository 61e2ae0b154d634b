/*
 * Decides what the ad card says and what its close button does, as a pure function of the ad, its
 * time open and the greeting. ContentFor fills the parts common to all ads, then chooses between
 * the loading form, the countdown form and a plain closable form. It touches no widgets; the card
 * applies the result.
 */
#include "platform/ads/overlay/AdCardContent.h"

#include <cmath>

namespace engine::ads {

namespace {

// An ad without a kind compares unequal to both rewarded kinds, so it counts down only if it comes
// from the secondary network.
bool CountsDown(const AdSimulation::ShownFullScreenAd& ad) {
  return ad.network == AdNetwork::Secondary || ad.kind == FullScreenKind::Rewarded ||
         ad.kind == FullScreenKind::RewardedInterstitial;
}

std::string TitleFor(const AdSimulation::ShownFullScreenAd& ad, Greeting greeting) {
  if (ad.network == AdNetwork::Secondary) return "Video ad";
  if (!ad.kind) return "Advertisement";
  switch (*ad.kind) {
    case FullScreenKind::Interstitial: return "Advertisement";
    case FullScreenKind::Rewarded: return "Rewarded ad";
    case FullScreenKind::RewardedInterstitial: return "Rewarded interstitial ad";
    case FullScreenKind::AppOpen: return greeting == Greeting::Welcome ? "Welcome" : "Welcome back";
  }
  return "Advertisement";
}

// The whole seconds still to wait, as a countdown shows them: 5, 4 ... 1.
int SecondsLeft(double secondsOpen, double countdownSeconds) {
  // Rounds up, so with 5 seconds set, 2.5 elapsed shows 3 and 0 appears only at the end. The small
  // slack keeps a floating-point remainder just above a whole number from showing one second too
  // many.
  return static_cast<int>(std::ceil(countdownSeconds - secondsOpen - 1e-9));
}

void CountDown(const AdSimulation::ShownFullScreenAd& ad, double secondsOpen, double countdownSeconds,
               AdCardContent& content) {
  const bool video = ad.network == AdNetwork::Secondary;
  const int left = SecondsLeft(secondsOpen, countdownSeconds);
  content.countsDown = true;
  // The reward hangs on the same rounded number as the text, so the promise and the button's
  // action change in the same update.
  content.earns = left <= 0;
  if (content.earns) {
    content.closeAction = PlayerAction::Watch;
    content.status = video ? "Video finished: close to continue" : "Reward earned: close the ad to collect it";
    return;
  }
  // An early close is reported as a skip for a video and as a plain close for a rewarded ad.
  content.closeAction = video ? PlayerAction::Skip : PlayerAction::Close;
  const std::string count = std::to_string(left);
  content.status = video ? "Video ends in " + count + "\nClosing now skips the video"
                         : "Reward in " + count + "\nClosing now earns no reward";
}

}  // namespace

AdCardContent ContentFor(const AdSimulation::ShownFullScreenAd& ad, std::optional<double> secondsOpen,
                         double countdownSeconds, Greeting greeting) {
  AdCardContent content;
  content.title = TitleFor(ad, greeting);
  content.detail = std::string(ToString(ad.network)) + " network \u00b7 " + ad.adUnitId;
  const bool appOpen = ad.kind == FullScreenKind::AppOpen;
  content.closeStyle = appOpen ? CloseStyle::Wide : CloseStyle::Corner;
  content.closeCaption = appOpen ? "Continue to app" : "\u00d7";
  // closeAction is left unset here, and the card hides its button on that.
  if (!secondsOpen) {
    content.status = "Loading the ad...";
    return content;
  }
  if (CountsDown(ad)) {
    CountDown(ad, *secondsOpen, countdownSeconds, content);
    return content;
  }
  // Ads without a countdown can be closed from the moment they open.
  content.closeAction = PlayerAction::Close;
  content.status = appOpen ? "" : "Close the ad to go back to the game";
  return content;
}

}  // namespace engine::ads
