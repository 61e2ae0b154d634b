/*
 * Converts between the ad enums and their lowercase words; parsing is exact, and other text gives
 * nullopt.
 */
#include "platform/ads/AdNetwork.h"

namespace engine::ads {

const char* ToString(AdNetwork network) { return network == AdNetwork::Primary ? "primary" : "secondary"; }

std::optional<AdNetwork> ParseAdNetwork(std::string_view text) {
  if (text == "primary") return AdNetwork::Primary;
  if (text == "secondary") return AdNetwork::Secondary;
  return std::nullopt;
}

std::optional<PlayerAction> ParsePlayerAction(std::string_view text) {
  if (text == "close") return PlayerAction::Close;
  if (text == "watch") return PlayerAction::Watch;
  if (text == "skip") return PlayerAction::Skip;
  if (text == "fail") return PlayerAction::Fail;
  // The word "unknown" is an action of its own; unrecognised text gives nullopt instead.
  if (text == "unknown") return PlayerAction::Unknown;
  return std::nullopt;
}

}  // namespace engine::ads
