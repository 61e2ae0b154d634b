// The scenario language's native plug-in expressions:
//   native-calls "METHOD", native-args "METHOD", native-int KEY.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/ScenarioLexer.h"
#include "platform/engine/Result.h"
#include "platform/engine/Value.h"

namespace app {

// nullopt when `head` is not one of these (the caller goes on looking).
std::optional<engine::Result<engine::Value>> EvaluateNativeExpression(std::string_view head,
                                                                      const std::vector<Token>& args);

}  // namespace app
