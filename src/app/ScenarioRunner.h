// Plays scenario files: scripted runs of the whole game on the virtual clock,
// with expectations checked along the way. Each file is one fresh app run.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

namespace app {

class ScenarioWindow;

struct ScenarioOptions {
  std::optional<std::filesystem::path> dataDir;  // default: a new empty folder per file
  std::optional<std::filesystem::path> settingsFile;
  // Extra scenes for this run (test fixtures), registered after the game's.
  std::function<void(engine::SceneManager&)> extraScenes;
  bool echoLog = false;  // also print the game's log to stderr
  // Draws every file's run (`--window`); nullptr plays headless. Once it
  // stops (the player closed it) no further file is played.
  ScenarioWindow* window = nullptr;
};

struct ScenarioTotals {
  int passed = 0;
  int failed = 0;
};

class ScenarioRunner {
 public:
  ScenarioRunner(std::ostream& out, ScenarioOptions options);

  // Plays every file and prints "N passed, M failed"; exit code 0 only when
  // nothing failed.
  int Run(const std::vector<std::filesystem::path>& files);
  ScenarioTotals totals() const { return totals_; }

 private:
  void RunFile(const std::filesystem::path& file);

  std::ostream& out_;
  ScenarioOptions options_;
  ScenarioTotals totals_;
};

}  // namespace app
