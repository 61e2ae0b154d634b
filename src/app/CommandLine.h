// The command line of crust-courier and what each mode does.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace app {

class ScenarioWindow;

struct CommandLine {
  bool headless = false;
  bool window = false;  // --script files play in the window (drawn, still on the virtual clock)
  bool autoplay = false;
  std::vector<std::filesystem::path> scripts;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> settingsFile;
  bool verbose = false;
  double seconds = 5.0;  // how long a plain headless run (or a screenshot run) plays, in game seconds
  std::optional<std::filesystem::path> screenshot;  // the window's frame after `seconds`, as PNG
  bool devOverlay = false;                          // the window starts with the F1 overlay shown
  std::string scene;                                // the window's first scene; empty: the start-up scene
  double soakSeconds = 0;        // --autoplay --soak: game seconds of levels again and again, headless
  double soakWindowSeconds = 0;  // --autoplay --soak-window: seconds on the clock of the same, in the window
};

// The game in a window; nullopt when no window opens. The executable passes
// it in, so the library (and the unit tests) never link the window's code.
using DesktopMode = std::optional<int> (*)(const CommandLine& options, std::ostream& out);

void DescribeOptions(CLI::App& cli, CommandLine& options);
// Plays options.scripts, drawn in `window` when there is one; the exit code.
int RunScenarios(const CommandLine& options, std::ostream& out, ScenarioWindow* window = nullptr);
// The autoplay bot (a soak with --soak or --soak-window), drawn in `window` when there is one.
int RunAutoplay(const CommandLine& options, std::ostream& out, ScenarioWindow* window = nullptr);
// Runs the chosen mode; the process exit code. Without a desktop mode (or a
// display) the game plays headless, and --window is an error. An exception
// out of the game is logged and gives exit code 1.
int RunGame(const CommandLine& options, std::ostream& out, DesktopMode desktop = nullptr);

}  // namespace app
