// The display going away under the window (the X server ended, the session
// closed). Xlib's own answer is to print a line and exit(1) from inside
// whatever call noticed; the game's answer is a log line, saved progress
// checkpointed and a clean exit. Nothing can be drawn or polled any more, so
// the run cannot go back to its loop.
#pragma once

namespace engine {

// The exit code of a run whose display went away.
inline constexpr int kDisplayLostExitCode = 0;

// Takes over Xlib's handler for a lost connection when SDL runs on X11
// (call after SDL_Init). Elsewhere it changes nothing.
void WatchForDisplayLoss();

}  // namespace engine
