#include "app/desktop/DesktopGame.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/PlayerOverlays.h"
#include "app/ProcessStats.h"
#include "app/desktop/DesktopScenarioWindow.h"
#include "platform/engine/Settings.h"
#include "platform/net/PingService.h"
#include "platform/net/ReachabilityMonitor.h"
#include "platform/render/FramePacer.h"
#include "platform/render/ImageStats.h"
#include "platform/render/gpu/DevOverlay.h"
#include "platform/render/gpu/GlWindow.h"
#include "platform/render/gpu/Renderer.h"
#include "platform/render/gpu/SdlInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "platform/web/WebService.h"
#include "scenes/SceneCatalog.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kDesktopUrlOpener = "xdg-open";

// Where the time up to the first frame went, for --verbose.
struct StartupLaps {
  std::vector<std::pair<const char*, double>> laps;  // what, seconds since main
  void Lap(const char* what) { laps.emplace_back(what, SecondsSinceMainStarted()); }

  std::string Describe() const {
    char text[64];
    std::snprintf(text, sizeof text, "main at %.3f s", SinceProcessStart() - SecondsSinceMainStarted());
    std::string line = text;
    double previous = 0;
    for (const auto& [what, at] : laps) {
      std::snprintf(text, sizeof text, "; %s %.3f", what, at - previous);
      line += text;
      previous = at;
    }
    return line;
  }
  static double SinceProcessStart() { return SecondsSinceProcessStart().value_or(SecondsSinceMainStarted()); }
};

void ReportFirstFrame(const engine::GlWindow& window, const StartupLaps& laps, std::ostream& out) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", StartupLaps::SinceProcessStart());
  out << "crust-courier: " << window.Describe() << "; first frame shown " << seconds << " s after the process started ("
      << laps.Describe() << ")" << std::endl;  // now, not at exit, when the output is a file
}

// The rate the window really kept, to read beside a CPU figure.
void ReportFrameRate(uint64_t frames, Clock::duration played, std::ostream& out) {
  const double seconds = std::chrono::duration<double>(played).count();
  char rate[32];
  std::snprintf(rate, sizeof rate, "%.1f", seconds > 0 ? static_cast<double>(frames) / seconds : 0.0);
  out << "crust-courier: " << frames << " frames shown in " << std::lround(seconds) << " s, " << rate << " a second\n";
}

void ReportPeakMemory(std::ostream& out) {
  char mib[32];
  std::snprintf(mib, sizeof mib, "%.1f", PeakResidentMiB());
  out << "crust-courier: peak resident memory " << mib << " MiB\n";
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
  appOptions.logLinesKept = AppOptions::kPlayedLogLines;
  // Pages the player opens ("Rate us", the privacy policy) go to the
  // desktop's browser; a screenshot run only records them, as headless does.
  if (!options.screenshot) appOptions.urlOpener = kDesktopUrlOpener;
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

// A played window shows no more frames than the display can: vsync where the
// driver has it, else a sleep to the display's rate (or the setting's). A
// screenshot run plays on the game's own clock and is never held back.
engine::FramePacer PacerFor(const CommandLine& options, const engine::GlWindow& window, std::ostream& out) {
  if (options.screenshot) return engine::FramePacer(0);
  const int maxFps = engine::Settings::Instance().Get<int>(engine::kMaxFpsSetting);
  const int cap = engine::FrameCapFor(maxFps, window.RefreshRate(), window.vsyncPaces());
  if (options.verbose) {
    out << "crust-courier: " << (window.vsyncPaces() ? "vsync" : "no vsync");
    if (cap > 0) out << ", frames capped at " << cap << " a second";
    out << "\n";
  }
  return engine::FramePacer(cap);
}

// Runs on the virtual clock (screenshots, scenarios) draw as fast as they can.
engine::WindowOptions WindowFor(bool virtualClock) {
  engine::WindowOptions window;
  window.vsync = !virtualClock;
  return window;
}

// The scenario files, every frame drawn in the window.
int PlayScenariosInWindow(const CommandLine& options, std::ostream& out) {
  std::string why;
  auto window = engine::GlWindow::Open(WindowFor(true), why);
  if (!window) {
    out << "crust-courier: --window: no window opens (" << why << "); nothing played\n";
    return 1;
  }
  if (options.verbose) out << "crust-courier: scenarios in the window, " << window->Describe() << "\n";
  DesktopScenarioWindow view(*window);
  const int code = RunScenarios(options, out, &view);
  if (options.verbose) {
    out << "crust-courier: " << view.framesShown() << " frames drawn\n";
    ReportPeakMemory(out);
  }
  return code;
}

// The autoplay soak with every frame drawn in the window, on the virtual clock.
int SoakInWindow(const CommandLine& options, std::ostream& out) {
  std::string why;
  auto window = engine::GlWindow::Open(WindowFor(true), why);
  if (!window) {
    out << "crust-courier: --soak-window: no window opens (" << why << "); nothing played\n";
    return 1;
  }
  out << "crust-courier: the soak in the window, " << window->Describe() << "\n";
  DesktopScenarioWindow view(*window);
  const int code = RunAutoplay(options, out, &view);
  out << "crust-courier: " << view.framesShown() << " frames drawn\n";
  return code;
}

}  // namespace

std::optional<int> RunDesktop(const CommandLine& options, std::ostream& out) {
  if (options.window) return PlayScenariosInWindow(options, out);
  if (options.autoplay && options.soakWindowSeconds > 0) return SoakInWindow(options, out);
  StartupLaps laps;
  // The game's services and scenes come up while the display's GL driver
  // loads (most of the time before the first frame): they share nothing.
  auto starting =
      std::async(std::launch::async, [&options] { return std::make_unique<GameApp>(DesktopAppOptions(options)); });
  std::string why;
  auto window = engine::GlWindow::Open(WindowFor(options.screenshot.has_value()), why);
  laps.Lap("window");
  const std::unique_ptr<GameApp> started = starting.get();
  laps.Lap("game");
  if (!window) {
    out << "crust-courier: no window (" << why << "); running headless instead\n";
    return std::nullopt;
  }
  GameApp& game = *started;
  auto& engine = game.engine();
  auto renderer = engine::Renderer::Create(engine, *window, why);
  if (!renderer) {
    out << "crust-courier: the renderer does not start on " << window->Describe() << ": " << why << "\n";
    return 1;
  }
  laps.Lap("renderer");
  // A played window lives on the real network; a screenshot run stays on the
  // simulated one so its picture never depends on the machine's connection.
  std::optional<engine::ReachabilityMonitor> reachability;
  if (!options.screenshot) {
    engine::PingService::UseMode(engine::PingMode::System);
    engine::WebService::UseMode(engine::WebMode::Curl);
    reachability.emplace(engine);
  }
  engine::DevOverlay overlay(engine, *window);
  renderer->SetOverlay(&overlay);
  if (options.devOverlay) overlay.Toggle();
  engine::SdlInput input(engine, *window);
  input.SetObserver([&overlay](const void* event) { return overlay.Observe(event); });
  input.Poll();  // the window's size before the first frame lays anything out
  laps.Lap("input");
  engine::FramePacer pacer = PacerFor(options, *window, out);
  game.Boot(options.scene.empty() ? std::string(scenes::kStartupScene) : options.scene);
  InstallPlayerOverlays(game.firstLaunch());
  laps.Lap("first frame");
  bool firstFrameReported = false;
  auto reportFirstFrame = [&] {
    if (!options.verbose || firstFrameReported || renderer->framesShown() == 0) return;
    ReportFirstFrame(*window, laps, out);
    firstFrameReported = true;
  };
  reportFirstFrame();

  int code = 0;
  bool captureAsked = false;
  const uint64_t framesBefore = renderer->framesShown();
  const Clock::time_point playStarted = Clock::now();
  Clock::time_point last = playStarted;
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
    renderer->SetFocusedButton(engine::UiNavigator::FocusedButton());
    const Clock::time_point now = Clock::now();
    // A screenshot run steps the game's clock like a headless run, so the
    // picture shows the same moment on a slow machine as on a fast one.
    if (options.screenshot)
      engine.Frame();
    else
      engine.Frame(std::chrono::duration<double>(now - last).count());
    last = now;
    engine.app().openers.ReapEnded();
    reportFirstFrame();
    if (captureAsked) {
      code = SaveScreenshot(*renderer, *options.screenshot, out);
      break;
    }
    pacer.Wait();
  }
  if (options.verbose) {
    ReportFrameRate(renderer->framesShown() - framesBefore, Clock::now() - playStarted, out);
    ReportPeakMemory(out);
  }
  return code;
}

}  // namespace app
