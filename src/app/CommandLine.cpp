/*
 * Declares the command-line options and runs the one mode they select. RunGame wraps
 * PlayChosenMode, whose tests run in a fixed order, so the first match wins when options are
 * combined. A desktop mode returns an exit code if it played and nothing if no window opened; in
 * the second case the choice moves on to an error message or to the headless run. Each mode's
 * result becomes the exit code, and a standard exception becomes 1.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/Autoplay.h"
#include "app/GameApp.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioWindow.h"
#include "app/TempDirectory.h"
#include "platform/engine/Log.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/DataDirectoryLock.h"
#include "platform/web/WebService.h"
#include "scenes/SceneCatalog.h"

namespace app {

// The parser writes straight into `options`, so that object must outlive the parsing. Options that
// others refer to have to be added first: --window needs the handle of --script, and the soak
// options that of --autoplay. A broken needs or excludes rule, or a script file that does not
// exist, is reported by the parser before any mode starts.
void DescribeOptions(CLI::App& cli, CommandLine& options) {
  auto* headless = cli.add_flag("--headless", options.headless, "run without a window, on the virtual clock");
  auto* scripts = cli.add_option("--script", options.scripts, "play scenario files (headless unless --window)")
                      ->check(CLI::ExistingFile);
  cli.add_flag("--window", options.window,
               "play the --script files in the game's window: every frame drawn, still on the virtual clock")
      ->needs(scripts)
      ->excludes(headless);
  cli.add_flag("--autoplay", options.autoplay,
               "let a bot play mission 1 and driving test 1 and print what happens "
               "(in a fresh temporary save unless --data-dir)");
  auto* autoplay = cli.get_option("--autoplay");
  cli.add_option("--soak", options.soakSeconds,
                 "with --autoplay: play the levels again and again for this many game seconds, then report "
                 "memory, log errors and frame times")
      ->needs(autoplay);
  cli.add_option("--soak-window", options.soakWindowSeconds,
                 "with --autoplay: the same in the window (every frame drawn) for this many seconds on the clock")
      ->needs(autoplay);
  cli.add_option("--data-dir", options.dataDir, "where saved progress, logs and settings.toml live");
  cli.add_option("--settings", options.settingsFile, "the settings file to read");
  cli.add_option("--seconds", options.seconds, "game seconds a plain headless run, or a --screenshot run, plays");
  cli.add_option("--screenshot", options.screenshot,
                 "open the window, play --seconds, save the frame shown then as PNG and quit");
  cli.add_option("--scene", options.scene, "the window's first scene instead of the splash (\"_GamePlay\")");
  cli.add_flag("--dev-overlay", options.devOverlay, "start the window with the developer overlay (F1) shown");
  cli.add_flag("-v,--verbose", options.verbose, "print the game's log while scenarios play");
}

int RunScenarios(const CommandLine& options, std::ostream& out, ScenarioWindow* window) {
  ScenarioOptions scenario;
  scenario.dataDir = options.dataDir;
  scenario.settingsFile = options.settingsFile;
  scenario.echoLog = options.verbose;
  scenario.window = window;
  ScenarioRunner runner(out, scenario);
  return runner.Run(options.scripts);
}

namespace {

// Without a renderer the game plays headless for a while and says so.
int RunHeadless(const CommandLine& options, std::ostream& out) {
  AppOptions appOptions;
  appOptions.dataDir = options.dataDir;
  appOptions.settingsFile = options.settingsFile;
  appOptions.stderrLevel = engine::LogLevel::Warning;
  appOptions.logLinesKept = AppOptions::kPlayedLogLines;
  GameApp game(appOptions);
  // Set before Boot, so that the start-up scene already runs in this mode.
  engine::WebService::UseMode(engine::WebMode::Curl);  // only scenario files use the web stubs
  game.Boot(scenes::kStartupScene);
  auto& engine = game.engine();
  while (engine.time().unscaledTime < options.seconds && !engine::Application::quitRequested()) engine.Frame();
  const std::string active = engine.scenes().GetActiveScene().name;
  out << "crust-courier: played " << engine.time().frameCount << " frames (" << engine.time().unscaledTime
      << " s of game time) headless; ";
  if (active.empty())
    out << "the start-up scene '" << scenes::kStartupScene << "' is not part of the game yet";
  else
    out << "active scene: '" << active << "'";
  out << "; saved progress in " << game.dataDir().string() << "\n";
  return 0;
}

}  // namespace

// The bot starts from a fresh install unless told where to play, so it never
// spends or earns in the player's own saved progress.
int RunAutoplay(const CommandLine& options, std::ostream& out, ScenarioWindow* window) {
  // Declared before the game so that it is destroyed after it: the temporary folder must outlast
  // the GameApp that uses it as its data directory.
  std::optional<TempDirectory> scratch;
  AppOptions appOptions;
  appOptions.dataDir = options.dataDir;
  if (!appOptions.dataDir) appOptions.dataDir = scratch.emplace("crust-autoplay").path();
  appOptions.settingsFile = options.settingsFile;
  appOptions.stderrLevel = options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning;
  appOptions.logLinesKept = AppOptions::kPlayedLogLines;
  if (window) {
    // The hooks go into the options because the GameApp takes them in its constructor; setting
    // them later would not reach it. They hold the bare window pointer, so the window has to
    // outlive the game.
    appOptions.onCreated = [window](GameApp& app) { window->Attach(app); };
    appOptions.onClosing = [window](GameApp&) { window->Detach(); };
  }
  GameApp game(appOptions);
  engine::WebService::UseMode(engine::WebMode::Curl);
  AutoplayOptions autoplay;
  autoplay.soakGameSeconds = options.soakSeconds;
  if (window) {
    // This replaces any --soak value. 1e12 game seconds are more than 31,000 years, so only the
    // wall-clock limit can end the soak.
    autoplay.soakGameSeconds = 1e12;  // the clock decides
    autoplay.soakWallSeconds = options.soakWindowSeconds;
  }
  return Autoplay(game, out, autoplay).Run();
}

namespace {

// It is enough that either variable exists, for X11 or Wayland; whether a window can really be
// opened shows only when the desktop mode tries.
bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// Two windows on one data directory would each overwrite the other's
// progress: the second says so and plays nothing. A lock that cannot be
// taken at all (a read-only folder) keeps nobody out.
std::optional<int> RunDesktopAlone(const CommandLine& options, std::ostream& out, DesktopMode desktop) {
  if (options.window) return desktop(options, out);  // scenario files: a test run, not the game
  const auto dataDir = engine::ResolveDataDirectory(options.dataDir);
  // The lock is a local that lives until this function returns, so it spans the whole desktop
  // session.
  const auto lock = engine::DataDirectoryLock::Take(dataDir);
  if (lock.status() == engine::DataDirectoryLock::Status::HeldByAnother) {
    out << "crust-courier: another copy of the game is already playing with the saved progress in " << dataDir.string()
        << "; close it first, or start this one with another --data-dir\n";
    // Returning a code, not an empty optional, matters: the caller would take the latter for a
    // missing window and start a headless game on the same data.
    return 1;
  }
  return desktop(options, out);
}
}  // namespace

namespace {
// Scenario files come first, so they win over --autoplay. `desktop` may be empty, which counts
// like having no display.
int PlayChosenMode(const CommandLine& options, std::ostream& out, DesktopMode desktop) {
  if (!options.scripts.empty() && !options.window) return RunScenarios(options, out);
  // Tested before the plain --autoplay case, which would otherwise catch this one and play without
  // a window. It calls the desktop mode directly, without the data directory lock.
  if (options.autoplay && options.soakWindowSeconds > 0) {
    if (HasDisplay() && desktop)
      if (const auto code = desktop(options, out)) return *code;
    out << "crust-courier: --soak-window needs a display and a window; nothing played\n";
    return 1;
  }
  if (options.autoplay && !options.window) return RunAutoplay(options, out);
  if (!options.headless && HasDisplay() && desktop)
    if (const auto code = RunDesktopAlone(options, out, desktop)) return *code;
  // Getting here with --window means that no window opened. The run fails instead of going on
  // headless, since the player asked to see it; --screenshot below is handled the same way, also
  // when combined with --headless.
  if (options.window) {
    out << "crust-courier: --window needs a display and "
        << (HasDisplay() && desktop ? "no window opened on it" : "there is none") << "; nothing played\n";
    return 1;
  }
  if (options.screenshot) {
    out << "crust-courier: --screenshot needs a window and there is none\n";
    return 1;
  }
  // Reached with --headless, and also by a plain start that found no display or could not open a
  // window.
  return RunHeadless(options, out);
}
}  // namespace

// What a component throws is logged by the engine's per-callback guard and
// the frame goes on; what is left (the engine itself, a backend) ends the
// run with a log line and a failure code, not std::terminate.
int RunGame(const CommandLine& options, std::ostream& out, DesktopMode desktop) {
  try {
    return PlayChosenMode(options, out, desktop);
  } catch (const std::exception& e) {
    // The stack is already unwound here, so a GameApp made by RunHeadless or RunAutoplay is gone.
    // The message goes to the log and to `out`, so it can be read in either place.
    engine::Debug::LogError(std::string("The game stopped on an error: ") + e.what());
    out << "crust-courier: stopped by an error: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace app
