#include "app/desktop/DesktopGame.h"

#include <chrono>
#include <optional>

#include "app/GameApp.h"
#include "platform/net/PingService.h"
#include "platform/net/ReachabilityMonitor.h"
#include "platform/render/ImageStats.h"
#include "platform/render/gpu/DevOverlay.h"
#include "platform/render/gpu/GlWindow.h"
#include "platform/render/gpu/Renderer.h"
#include "platform/render/gpu/SdlInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "scenes/SceneCatalog.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The button a held mouse button or finger rests on draws pressed.
const engine::Button* PressedButton(engine::Engine& engine) {
  const auto& input = engine.input();
  const bool held = engine::Input::GetMouseButton(0) || !input.touches.empty();
  if (!held) return nullptr;
  const engine::Vector2 point = input.touches.empty() ? input.mousePosition : input.touches.front().position;
  const engine::Vector2 screen(static_cast<float>(engine.app().screenWidth),
                               static_cast<float>(engine.app().screenHeight));
  const auto canvasPoint = engine::ScreenToCanvas(point, screen);
  return canvasPoint ? engine::HitTestButton(*canvasPoint) : nullptr;
}

AppOptions DesktopAppOptions(const CommandLine& options) {
  AppOptions appOptions;
  appOptions.dataDir = options.dataDir;
  appOptions.settingsFile = options.settingsFile;
  appOptions.stderrLevel = options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning;
  appOptions.audio = engine::AudioBackend::System;
  return appOptions;
}

int SaveScreenshot(engine::Renderer& renderer, const std::filesystem::path& path, std::ostream& out) {
  const auto frame = renderer.TakeCapture();
  if (!frame || !engine::SavePng(*frame, path)) {
    out << "crust-courier: the screenshot " << path.string() << " could not be saved\n";
    return 1;
  }
  const engine::ImageStats stats = engine::MeasureImage(frame->rgba);
  out << "crust-courier: screenshot " << path.string() << " (" << frame->width << "x" << frame->height << ", "
      << stats.distinctColors << " colours, " << renderer.meshesDrawn() << " meshes)\n";
  return 0;
}

}  // namespace

std::optional<int> RunDesktop(const CommandLine& options, std::ostream& out) {
  const Clock::time_point start = Clock::now();
  std::string why;
  auto window = engine::GlWindow::Open({}, why);
  if (!window) {
    out << "crust-courier: no window (" << why << "); running headless instead\n";
    return std::nullopt;
  }
  GameApp game(DesktopAppOptions(options));
  auto& engine = game.engine();
  auto renderer = engine::Renderer::Create(engine, *window, why);
  if (!renderer) {
    out << "crust-courier: the renderer does not start on " << window->Describe() << ": " << why << "\n";
    return 1;
  }
  // A played window lives on the real network; a screenshot run stays on the
  // simulated one so its picture never depends on the machine's connection.
  std::optional<engine::ReachabilityMonitor> reachability;
  if (!options.screenshot) {
    engine::PingService::UseMode(engine::PingMode::System);
    reachability.emplace(engine);
  }
  engine::DevOverlay overlay(engine, *window);
  renderer->SetOverlay(&overlay);
  if (options.devOverlay) overlay.Toggle();
  engine::SdlInput input(engine, *window);
  input.SetObserver([&overlay](const void* event) { return overlay.Observe(event); });
  input.Poll();  // the window's size before the first frame lays anything out
  game.Boot(options.scene.empty() ? std::string(scenes::kStartupScene) : options.scene);
  if (options.verbose)
    out << "crust-courier: " << window->Describe() << "; first frame after " << SecondsSince(start) << " s\n";

  bool captureAsked = false;
  Clock::time_point last = Clock::now();
  while (!engine::Application::quitRequested()) {
    const auto requests = input.Poll();
    if (requests.quit) break;
    if (requests.toggleFullscreen) window->ToggleFullscreen();
    if (requests.toggleOverlay) overlay.Toggle();
    if (options.screenshot && !captureAsked && engine.time().unscaledTime >= options.seconds) {
      renderer->RequestCapture();
      captureAsked = true;
    }
    renderer->SetPressedButton(PressedButton(engine));
    const Clock::time_point now = Clock::now();
    // A screenshot run steps the game's clock like a headless run, so the
    // picture shows the same moment on a slow machine as on a fast one.
    if (options.screenshot)
      engine.Frame();
    else
      engine.Frame(std::chrono::duration<double>(now - last).count());
    last = now;
    if (captureAsked) return SaveScreenshot(*renderer, *options.screenshot, out);
  }
  return 0;
}

}  // namespace app
