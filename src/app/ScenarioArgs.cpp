/*
 * Parses the number words of scenario commands and returns either the number or a Failure that
 * names the argument by `what`.
 */
#include "app/ScenarioArgs.h"

#include <optional>
#include <string>

#include "platform/engine/Value.h"

namespace app {

using engine::Failure;

engine::Result<double> NumberArg(const Token& token, const char* what) {
  auto number = engine::ParseNumber(token.text);
  if (!number || token.quoted) return Failure{std::string(what) + " must be a number, not '" + token.text + "'"};
  return *number;
}

engine::Result<int> CountArg(const Token& token, const char* what, int least) {
  const auto whole = engine::ParseInteger(token.text);
  // Digits beyond 64 bits do not parse as an integer but are still too many.
  const auto number = whole ? std::optional<double>(static_cast<double>(*whole)) : engine::ParseNumber(token.text);
  // Tested before the lower limit, so that 3000000000 is reported as too large; 2.5 or a word goes
  // on to the next check.
  if (number && *number > static_cast<double>(kMaxCount))
    return Failure{std::string(what) + " must be at most " + std::to_string(kMaxCount) + ", not '" + token.text + "'"};
  if (!whole || *whole < least)
    return Failure{std::string(what) + " must be a whole number >= " + std::to_string(least) + ", not '" + token.text +
                   "'"};
  // Fits an int, as the value now lies between `least` and 2147483647.
  return static_cast<int>(*whole);
}

}  // namespace app
