// Number arguments of the scenario commands, checked alike everywhere: a
// count fits the frame counter (32 bits), seconds are finite.
#pragma once

#include <cstdint>

#include "app/ScenarioLexer.h"
#include "platform/engine/Result.h"

namespace app {

inline constexpr int64_t kMaxCount = INT32_MAX;

// A decimal number (finite), unquoted; `what` names it in the error.
engine::Result<double> NumberArg(const Token& token, const char* what);
// A whole number from `least` to kMaxCount.
engine::Result<int> CountArg(const Token& token, const char* what, int least);

}  // namespace app
