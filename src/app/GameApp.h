// One run of the app: the engine, saved progress in the data directory, the
// settings file, the logger's sinks, and the game's scenes. The desktop game,
// the headless autoplay and every scenario file each get a fresh one.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/AudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/kits/CameraPass.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/PointerRouter.h"

namespace app {

class GameApp;

struct AppOptions {
  std::optional<std::filesystem::path> dataDir;       // --data-dir; default: the XDG data folder
  std::optional<std::filesystem::path> settingsFile;  // --settings; default: settings.toml in dataDir
  bool logToStderr = true;
  // Log lines the capture keeps in memory (the log file keeps them all):
  // every one where a scenario file counts them, the last kPlayedLogLines
  // where the game or the bot plays for hours.
  static constexpr size_t kPlayedLogLines = 1000;
  size_t logLinesKept = engine::CaptureSink::kEveryLine;
  engine::LogLevel stderrLevel = engine::LogLevel::Info;
  // Headless runs are silent; the desktop plays through the system's output.
  engine::AudioBackend audio = engine::AudioBackend::Null;
  // The program pages the player opens are handed to (the desktop's
  // "xdg-open"); empty: they are only recorded.
  std::string urlOpener;
  // Called once the run's engine and scenes exist, and first thing when the
  // run ends: what must live exactly as long as the engine (a window's
  // renderer drawing its frames) comes and goes here.
  std::function<void(GameApp&)> onCreated;
  std::function<void(GameApp&)> onClosing;
};

class GameApp {
 public:
  explicit GameApp(const AppOptions& options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  engine::Engine& engine() { return *engine_; }
  engine::CaptureSink& capture() { return *capture_; }
  // Each camera's render hooks every frame; the window gives it the GL draw.
  engine::CameraPass& cameras() { return *cameras_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  bool booted() const { return booted_; }
  // No saved progress existed when this run started: the player is new.
  bool firstLaunch() const { return firstLaunch_; }

  // Creates the persistent start-up objects, loads the scene (none when
  // empty) and runs one frame.
  void Boot(std::string_view scene);

 private:
  void LoadSettings(const AppOptions& options);

  std::filesystem::path dataDir_;
  std::shared_ptr<engine::CaptureSink> capture_;
  std::shared_ptr<engine::LogSink> fileSink_;
  std::shared_ptr<engine::LogSink> stderrSink_;
  std::unique_ptr<engine::PrefStore> prefs_;
  std::unique_ptr<engine::AudioDevice> audio_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::PhysicsWorld> physics_;
  std::unique_ptr<engine::PointerRouter> pointer_;
  std::unique_ptr<engine::CameraPass> cameras_;
  std::function<void(GameApp&)> onClosing_;
  bool booted_ = false;
  bool firstLaunch_ = false;
};

}  // namespace app
