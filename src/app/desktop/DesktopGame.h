// The game in a window: the real clock, SDL input, the GL renderer and the
// system's sound output, from the start-up scene until the window closes.
#pragma once

#include <optional>
#include <ostream>

#include "app/CommandLine.h"

namespace app {

// The exit code, or nullopt when no window could be opened (the caller then
// plays headless). With options.screenshot the run plays options.seconds on
// the fixed headless step, saves the frame shown then and stops. With
// options.window it plays options.scripts drawn in the window instead (an
// error, not nullopt, when no window opens). With options.verbose it says
// when the first frame was shown, counted from the process's start, and the
// peak resident memory at the end.
std::optional<int> RunDesktop(const CommandLine& options, std::ostream& out);

}  // namespace app
