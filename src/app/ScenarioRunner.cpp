/*
 * Plays scenario files one after another and adds up their passed and failed counts. Run goes
 * through the files and prints the totals; RunFile reads the lines, builds the app options and
 * gives both to a new ScenarioSession.
 */
#include "app/ScenarioRunner.h"

#include <fstream>

#include "app/ScenarioSession.h"
#include "app/ScenarioWindow.h"
#include "app/TempDirectory.h"

namespace app {

ScenarioRunner::ScenarioRunner(std::ostream& out, ScenarioOptions options) : out_(out), options_(std::move(options)) {}

int ScenarioRunner::Run(const std::vector<std::filesystem::path>& files) {
  const ScenarioWindow::Scope scope(options_.window);
  for (const auto& file : files) {
    // Asked before each file, because the window may have stopped during the previous one. The
    // remaining files together count as one failure, which is enough for exit code 1.
    if (options_.window && !options_.window->stopReason().empty()) {
      out_ << file.string() << ":0: error: not played: " << options_.window->stopReason() << std::endl;
      ++totals_.failed;
      break;
    }
    RunFile(file);
  }
  out_ << totals_.passed << " passed, " << totals_.failed << " failed" << std::endl;
  return totals_.failed == 0 ? 0 : 1;
}

void ScenarioRunner::RunFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    out_ << file.string() << ":0: error: cannot read the scenario file" << std::endl;
    ++totals_.failed;
    return;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  // Declared before the session so that it is destroyed after it: the data folder has to outlast
  // the app that uses it.
  std::optional<TempDirectory> scratch;
  AppOptions appOptions;
  appOptions.logToStderr = options_.echoLog;
  appOptions.settingsFile = options_.settingsFile;
  if (ScenarioWindow* window = options_.window) {
    appOptions.onCreated = [window](GameApp& app) { window->Attach(app); };
    appOptions.onClosing = [window](GameApp&) { window->Detach(); };
  }
  if (options_.dataDir) {
    appOptions.dataDir = options_.dataDir;
  } else {
    scratch.emplace("crust-courier-scenario");
    appOptions.dataDir = scratch->path();
  }
  ScenarioSession session(file.string(), appOptions, out_, options_.extraScenes);
  session.Play(lines);
  totals_.passed += session.passed();
  totals_.failed += session.failed();
}

}  // namespace app
