// The scenario language's commands and expressions for the simulated ad
// networks:
//   ads fill|nofill NETWORK UNIT, ads latency SECONDS,
//   ads user close|watch|skip|fail|unknown, ads paid VALUE,
//   ads paid-banner UNIT VALUE, ads click UNIT;
//   ads showing, ads loads|shows NETWORK UNIT, ads visible|views UNIT,
//   ads initialized NETWORK.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/ScenarioLexer.h"
#include "platform/engine/Result.h"
#include "platform/engine/Value.h"

namespace app {

// nullopt when `command` is not `ads` (the caller goes on looking).
std::optional<engine::Result<void>> RunAdsCommand(std::string_view command, const std::vector<Token>& args);
std::optional<engine::Result<engine::Value>> EvaluateAdsExpression(std::string_view head,
                                                                   const std::vector<Token>& args);

}  // namespace app
