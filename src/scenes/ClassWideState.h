// The one list of class-wide state: every class with static fields offers a
// reset, and this puts them all back, so each app run (process start, test,
// scenario file) begins as after a restart of the app. Scene loads keep them.
#pragma once

namespace scenes {

// Declares every class's settings, so a settings file can be checked
// against them before it is applied.
void DeclareClassSettings();
// The current settings into the classes that copy them (after settings
// change before boot).
void ApplyClassSettings();
// Back to the initial values, with the current settings applied.
void ResetClassWideState();

}  // namespace scenes
