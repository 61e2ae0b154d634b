/*
 * Builds one run of the game in dependency order and takes it down in roughly the reverse order.
 * The constructor connects the log sinks first, so that later steps can already log, then loads
 * settings, opens the preference store and audio device, and builds the engine with its physics,
 * pointer and camera helpers. Boot then creates the persistent objects and runs the first frame.
 * The logger, PlayerPrefs and AudioDevice are process-wide, so the destructor has to withdraw what
 * the constructor gave them.
 */
#include "app/GameApp.h"

#include "platform/analytics/AnalyticsFiles.h"
#include "platform/engine/Settings.h"
#include "platform/native/DesktopPlugin.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "scenes/ClassWideState.h"
#include "scenes/SceneCatalog.h"
#include "scenes/audio/GameClips.h"

namespace app {

GameApp::GameApp(const AppOptions& options)
    : dataDir_(engine::ResolveDataDirectory(options.dataDir)),
      capture_(std::make_shared<engine::CaptureSink>(options.logLinesKept)),
      onClosing_(options.onClosing) {
  auto& logger = engine::Logger::Instance();
  logger.AddSink(capture_);
  fileSink_ = std::make_shared<engine::FileSink>((dataDir_ / "crust-courier.log").string());
  logger.AddSink(fileSink_);
  if (options.logToStderr) {
    stderrSink_ = std::make_shared<engine::StderrSink>(options.stderrLevel);
    logger.AddSink(stderrSink_);
  }

  scenes::BindGameTypes();
  scenes::clips::RegisterGameClips();
  LoadSettings(options);
  scenes::ResetClassWideState();
  engine::UseAnalyticsDataDirectory(dataDir_);     // the events and error files live with the saves
  engine::native::InstallDesktopPlugin(dataDir_);  // its store's file too

  const std::filesystem::path prefsFile = dataDir_ / "prefs.sqlite3";
  // Has to be asked before the store is opened, since opening a SQLite file can create it.
  firstLaunch_ = !std::filesystem::exists(prefsFile);
  prefs_ = engine::SqlitePrefStore::Open(prefsFile);
  // PlayerPrefs gets a plain pointer while prefs_ keeps ownership, so the destructor clears it
  // before freeing the store.
  engine::PlayerPrefs::Use(prefs_.get());
  audio_ = engine::OpenAudioDevice(options.audio);
  engine::AudioDevice::Use(audio_.get());

  engine_ = std::make_unique<engine::Engine>();
  engine_->app().urlOpener = options.urlOpener;
  physics_ = std::make_unique<engine::PhysicsWorld>(*engine_);
  pointer_ = std::make_unique<engine::PointerRouter>(*engine_);
  cameras_ = std::make_unique<engine::CameraPass>(*engine_);
  scenes::RegisterGameScenes(engine_->scenes());
  // Last, so the callback can use every accessor.
  if (options.onCreated) options.onCreated(*this);
}

GameApp::~GameApp() {
  if (onClosing_) onClosing_(*this);
  // Objects go first (their OnDestroy may still touch physics, prefs and the
  // log), then the services that outlived them.
  engine_->DestroyAllObjects();
  // These three were built on *engine_, so they go before it.
  cameras_.reset();
  pointer_.reset();
  physics_.reset();
  engine_.reset();
  engine::AudioDevice::Use(nullptr);
  audio_.reset();
  engine::PlayerPrefs::Use(nullptr);
  prefs_.reset();
  auto& logger = engine::Logger::Instance();
  logger.RemoveSink(capture_);
  logger.RemoveSink(fileSink_);
  if (stderrSink_) logger.RemoveSink(stderrSink_);
}

void GameApp::LoadSettings(const AppOptions& options) {
  auto& settings = engine::Settings::Instance();
  scenes::DeclareClassSettings();
  // Clears values left by an earlier run in this process that the file may not mention.
  settings.ResetToDefaults();
  settings.LoadFile(options.settingsFile.value_or(dataDir_ / "settings.toml"));
}

void GameApp::Boot(std::string_view scene) {
  booted_ = true;
  scenes::CreatePersistentObjects();
  if (!scene.empty()) engine_->scenes().LoadScene(scene);
  engine_->Frame();
}

}  // namespace app
