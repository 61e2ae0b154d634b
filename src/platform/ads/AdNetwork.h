// The two simulated ad networks, and what the player can do with the
// full-screen ad on screen.
#pragma once

#include <optional>
#include <string_view>

namespace engine::ads {

enum class AdNetwork { Primary, Secondary };

enum class PlayerAction {
  Close,   // leaves early: no reward (secondary: completes SKIPPED)
  Watch,   // to the end: a rewarded ad earns, then closes (secondary: COMPLETED)
  Skip,    // secondary only: completes SKIPPED
  Fail,    // before it opened: fails to show / present instead of opening
  Unknown  // secondary only: completes UNKNOWN
};

constexpr int NetworkIndex(AdNetwork network) { return network == AdNetwork::Primary ? 0 : 1; }
const char* ToString(AdNetwork network);  // "primary", "secondary"
std::optional<AdNetwork> ParseAdNetwork(std::string_view text);
std::optional<PlayerAction> ParsePlayerAction(std::string_view text);  // "close", "watch", ...

}  // namespace engine::ads
