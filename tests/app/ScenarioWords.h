// Scenario words as the lexer hands them over, none of them quoted.
#pragma once

#include <initializer_list>
#include <vector>

#include "app/ScenarioLexer.h"

namespace app {

inline std::vector<Token> Words(std::initializer_list<const char*> words) {
  std::vector<Token> tokens;
  for (const char* w : words) tokens.push_back({w, false});
  return tokens;
}

}  // namespace app
