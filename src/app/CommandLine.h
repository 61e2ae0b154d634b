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

struct CommandLine {
  bool headless = false;
  bool autoplay = false;
  std::vector<std::filesystem::path> scripts;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> settingsFile;
  bool verbose = false;
  double seconds = 5.0;  // how long a plain headless run plays, in game seconds
};

void DescribeOptions(CLI::App& cli, CommandLine& options);
// Runs the chosen mode; the process exit code.
int RunGame(const CommandLine& options, std::ostream& out);

}  // namespace app
