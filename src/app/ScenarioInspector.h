// The scenario language's targets and expressions: what `expect`, `call`
// and `set` read, invoke and write, through the reflection registry.
#pragma once

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/ScenarioLexer.h"
#include "platform/engine/Result.h"
#include "platform/engine/Value.h"

namespace app {

// EXPR: a target path (Type.field.accessor, Type#2.field[1], Type.Op()),
// or one of the built-in expressions (pref KEY, scene, log "TEXT" ...).
engine::Result<engine::Value> EvaluateExpression(GameApp& app, const std::vector<Token>& expression);
// call TARGET.OP ARG...
engine::Result<void> CallTargetOperation(const std::string& path, const std::vector<Token>& args);
// set TARGET.FIELD VALUE
engine::Result<void> SetTargetField(const std::string& path, const Token& value);
// OP LITERAL against a value; a failure when the operator is unknown.
engine::Result<bool> CompareToLiteral(const engine::Value& actual, const std::string& op, const Token& literal);
// A token as it was written (quoted tokens quoted again).
std::string DescribeToken(const Token& token);

}  // namespace app
