// SIGTERM and SIGINT as a request to quit: the next frame logs it and asks
// the app to quit, so every run loop ends as when the player quits (saved
// progress closed, windows shut) instead of dying mid-write or hanging. A
// signal that comes after the quit was acted on ends the process at once
// (one sent twice before the next frame, as a process group's often is,
// counts once).
#pragma once

namespace engine::StopSignals {

// Installs the handlers (once; later calls change nothing).
void Install();
// The signal received so far (SIGTERM or SIGINT), or 0.
int Received();
// The run is quitting on it: from now on another signal ends the process.
void Acknowledge();
// "SIGTERM", "SIGINT" or "signal N".
const char* Name(int signal);
// Forgets a received signal (tests; the handlers stay).
void Clear();
// Ends the process by the signal received, as its default action would,
// once the run has closed cleanly; nothing when none came.
void EndByReceivedSignal();

}  // namespace engine::StopSignals
