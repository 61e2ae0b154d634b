// The scenario language's analytics and ping commands and expressions:
//   analytics check available | unavailable | STATUS, analytics delay SECONDS,
//   ping ADDRESS MS | ping ADDRESS lost;
//   event NAME, event NAME.PARAM, event-error "TEXT".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/ScenarioLexer.h"
#include "platform/engine/Result.h"
#include "platform/engine/Value.h"

namespace app {

// nullopt when `command` is not one of these (the caller goes on looking).
std::optional<engine::Result<void>> RunAnalyticsCommand(std::string_view command, const std::vector<Token>& args);
std::optional<engine::Result<engine::Value>> EvaluateAnalyticsExpression(std::string_view head,
                                                                         const std::vector<Token>& args);

}  // namespace app
