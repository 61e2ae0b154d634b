/*
 * Keeps the current window in one file-wide pointer; nested Scopes must end in reverse order, each
 * restoring the window before it.
 */
#include "app/ScenarioWindow.h"

namespace app {

namespace {
ScenarioWindow* current = nullptr;
}

ScenarioWindow* ScenarioWindow::Current() { return current; }

ScenarioWindow::Scope::Scope(ScenarioWindow* window) : previous_(current) { current = window; }

ScenarioWindow::Scope::~Scope() { current = previous_; }

}  // namespace app
