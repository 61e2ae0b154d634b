// The scenario language's commands and expressions for the simulated in-app
// store:
//   store user accept|cancel, store available|unavailable;
//   store showing (the product on the confirmation card, or "none"),
//   store purchases PRODUCT, store ready.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/ScenarioLexer.h"
#include "platform/engine/Result.h"
#include "platform/engine/Value.h"

namespace app {

// nullopt when `command` is not `store` (the caller goes on looking).
std::optional<engine::Result<void>> RunStoreCommand(std::string_view command, const std::vector<Token>& args);
std::optional<engine::Result<engine::Value>> EvaluateStoreExpression(std::string_view head,
                                                                     const std::vector<Token>& args);

}  // namespace app
