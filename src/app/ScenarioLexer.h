// Splits a scenario line into tokens: blanks separate, a word starting with
// '#' outside quotes starts a comment ("Type#2" is a word), a double-quoted token may hold blanks, \" and \\.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Token {
  std::string text;
  bool quoted = false;
};

struct LexResult {
  std::vector<Token> tokens;
  std::optional<std::string> error;  // e.g. an unterminated quote
};

LexResult LexScenarioLine(std::string_view line);

}  // namespace app
