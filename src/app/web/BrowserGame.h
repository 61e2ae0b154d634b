// The game in a web page: the browser's clock, SDL's input in the page
// (touch, keyboard, mouse, game controllers), WebGL 2 and Web Audio, saved
// progress on the browser's persisted storage. The page calls one frame at a
// time (the browser's animation frames), so nothing here loops or blocks.
#pragma once

#include <optional>
#include <ostream>

#include "app/CommandLine.h"

namespace app {

// Starts the game and hands its frames to the browser; returns only when no
// canvas could be had (nullopt: the caller plays headless).
std::optional<int> RunBrowser(const CommandLine& options, std::ostream& out);

}  // namespace app
