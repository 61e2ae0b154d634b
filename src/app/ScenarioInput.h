// The scenario language's input commands: a key press and a tap (`input
// anykey`, `input touch X Y`), and what a player's hands do for longer:
// keys held down and let go (`input key NAME`, `input key-down NAME`,
// `input key-up NAME`) and fingers held on the screen (`input touch-down X Y`,
// `input touch-up X Y`).
#pragma once

#include <utility>
#include <vector>

#include "app/ScenarioLexer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Result.h"

namespace app {

class InputDriver {
 public:
  // input anykey | touch X Y | touch-down X Y | touch-up X Y | key NAME | key-down NAME | key-up NAME
  engine::Result<void> Run(const std::vector<Token>& args);

 private:
  engine::Result<void> Touch(const std::string& verb, const Token& x, const Token& y);
  engine::Result<void> Key(const std::string& verb, const Token& name);

  // Fingers held down, with where they went down.
  std::vector<std::pair<engine::Vector2, int>> held_;
};

}  // namespace app
