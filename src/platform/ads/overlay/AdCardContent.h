// What the full-screen ad card says and what its close button does, for the
// ad on screen and the time it has been open. Rewarded ads and the secondary
// network's videos count down first: closed before the end they earn
// nothing (the secondary network reports the show skipped); closed after it
// they count as watched. An ad that has not opened yet takes no close.
#pragma once

#include <optional>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdSimulation.h"

namespace engine::ads {

enum class CloseStyle {
  Corner,  // a small "×" in the top-right corner
  Wide     // a wide button under the card ("Continue to app")
};

struct AdCardContent {
  std::string title;
  std::string detail;  // the network and unit
  std::string status;  // the countdown, or what closing does
  std::string closeCaption;
  CloseStyle closeStyle = CloseStyle::Corner;
  std::optional<PlayerAction> closeAction;  // none: the close button is not there yet
  bool countsDown = false;
  bool earns = false;  // closing now earns the reward (or completes the video)
};

// How the app-open card greets the player: a player new to the game has
// nobody to welcome back.
enum class Greeting { Welcome, WelcomeBack };

// secondsOpen: none while the opening is still to come.
AdCardContent ContentFor(const AdSimulation::ShownFullScreenAd& ad, std::optional<double> secondsOpen,
                         double countdownSeconds, Greeting greeting = Greeting::WelcomeBack);

}  // namespace engine::ads
