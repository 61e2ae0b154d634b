#include "app/web/BrowserGame.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <string>

#include "app/GameApp.h"
#include "app/PlayerOverlays.h"
#include "platform/engine/Application.h"
#include "platform/net/PingService.h"
#include "platform/net/ReachabilityMonitor.h"
#include "platform/render/gpu/DevOverlay.h"
#include "platform/render/gpu/GlWindow.h"
#include "platform/render/gpu/Renderer.h"
#include "platform/render/gpu/SdlInput.h"
#include "platform/web/WebService.h"
#include "scenes/SceneCatalog.h"

namespace app {

namespace {

// Saved progress lives here, on the browser's IndexedDB (web/page-storage.js
// mounts it and reads it back before main).
constexpr const char* kSaveFolder = "/save";
// Any non-empty opener: the browser build opens pages in a new tab.
constexpr const char* kBrowserUrlOpener = "new-tab";

// What the browser's animation frames drive, for the life of the page.
struct PageGame {
  std::unique_ptr<GameApp> game;
  std::unique_ptr<engine::GlWindow> window;
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::DevOverlay> overlay;
  std::unique_ptr<engine::SdlInput> input;
  std::unique_ptr<engine::ReachabilityMonitor> reachability;
  double lastMs = 0;
  bool firstFrameTold = false;
  std::string sceneTold;
};

EM_JS(int, BrowserOnline, (), { return (typeof navigator === 'undefined' || navigator.onLine) ? 1 : 0; });

EM_JS(void, TellPageGameStarted, (), {
  if (typeof Module !== 'undefined' && Module['onGameStarted']) Module['onGameStarted']();
});

// The page (and the browser test) hears of the first frame drawn and of
// each scene that becomes the active one.
EM_JS(void, TellPageFirstFrame, (), {
  if (typeof Module !== 'undefined' && Module['onFirstFrame']) Module['onFirstFrame']();
});
EM_JS(void, TellPageScene, (const char* name), {
  if (typeof Module !== 'undefined' && Module['onScene']) Module['onScene'](UTF8ToString(name));
});

void TellPageWhatChanged(PageGame& page) {
  if (!page.firstFrameTold && page.renderer->framesShown() > 0) {
    page.firstFrameTold = true;
    TellPageFirstFrame();
  }
  const std::string scene = page.game->engine().scenes().GetActiveScene().name;
  if (scene == page.sceneTold) return;
  page.sceneTold = scene;
  TellPageScene(scene.c_str());
}

engine::NetworkReachability PageReachability() {
  return BrowserOnline() ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                         : engine::NetworkReachability::NotReachable;
}

AppOptions PageAppOptions(const CommandLine& options) {
  AppOptions appOptions;
  appOptions.dataDir = options.dataDir ? *options.dataDir : std::filesystem::path(kSaveFolder);
  appOptions.settingsFile = options.settingsFile;
  appOptions.stderrLevel = options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning;
  appOptions.audio = engine::AudioBackend::System;
  appOptions.urlOpener = kBrowserUrlOpener;
  return appOptions;
}

void Frame(void* argument) {
  auto& page = *static_cast<PageGame*>(argument);
  auto& engine = page.game->engine();
  const auto requests = page.input->Poll();
  if (requests.toggleOverlay) page.overlay->Toggle();
  const double nowMs = emscripten_get_now();
  engine.Frame((nowMs - page.lastMs) / 1000.0);
  page.lastMs = nowMs;
  engine.app().openers.ReapEnded();
  TellPageWhatChanged(page);
}

}  // namespace

std::optional<int> RunBrowser(const CommandLine& options, std::ostream& out) {
  auto page = std::make_unique<PageGame>();
  std::string why;
  page->window = engine::GlWindow::Open(engine::WindowOptions{}, why);
  if (!page->window) {
    out << "crust-courier: no canvas (" << why << ")\n";
    return std::nullopt;
  }
  page->game = std::make_unique<GameApp>(PageAppOptions(options));
  auto& engine = page->game->engine();
  page->renderer = engine::Renderer::Create(engine, *page->window, why);
  if (!page->renderer) {
    out << "crust-courier: the renderer does not start on " << page->window->Describe() << ": " << why << "\n";
    return 1;
  }
  engine::PingService::UseMode(engine::PingMode::System);
  engine::WebService::UseMode(engine::WebMode::Curl);
  page->reachability = std::make_unique<engine::ReachabilityMonitor>(engine, PageReachability);
  page->overlay = std::make_unique<engine::DevOverlay>(engine, *page->window);
  page->renderer->SetOverlay(page->overlay.get());
  page->input = std::make_unique<engine::SdlInput>(engine, *page->window);
  page->input->SetObserver([overlay = page->overlay.get()](const void* event) { return overlay->Observe(event); });
  page->input->Poll();  // the canvas's size before the first frame lays anything out
  page->game->Boot(options.scene.empty() ? std::string(scenes::kStartupScene) : options.scene);
  InstallPlayerOverlays(page->game->firstLaunch());
  page->lastMs = emscripten_get_now();
  TellPageGameStarted();
  // The page owns the game from here: the browser calls Frame at its own
  // rate (requestAnimationFrame) and main never returns.
  emscripten_set_main_loop_arg(Frame, page.release(), 0, true);
  return 0;
}

}  // namespace app
