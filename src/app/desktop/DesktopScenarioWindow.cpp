#include "app/desktop/DesktopScenarioWindow.h"

#include <SDL2/SDL_events.h>

#include "app/GameApp.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/ImageStats.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/gpu/GlWindow.h"
#include "platform/render/gpu/Renderer.h"
#include "platform/render/gpu/SdlInput.h"

namespace app {

namespace {
// The renderer bakes its glyphs at this size; the layout's quads are the same at any.
constexpr float kGlyphPixels = 64;
}  // namespace

DesktopScenarioWindow::DesktopScenarioWindow(engine::GlWindow& window)
    : window_(window), glyphs_(engine::GlyphAtlas::LoadGameFonts(kGlyphPixels)) {}

DesktopScenarioWindow::~DesktopScenarioWindow() { Detach(); }

void DesktopScenarioWindow::Attach(GameApp& app) {
  Detach();
  engine_ = &app.engine();
  std::string why;
  renderer_ = engine::Renderer::Create(*engine_, window_, why);
  if (!renderer_) {
    stopReason_ = "the renderer does not start on " + window_.Describe() + ": " + why;
    return;
  }
  // Drawn from this window's own hook, which stops drawing once the window is closed.
  engine_->RemoveHook(renderer_.get());
  input_ = std::make_unique<engine::SdlInput>(*engine_, window_);
  // Only the request to quit is let through: the player's keys, clicks and
  // focus changes would make the run differ from its headless twin.
  input_->SetObserver([](const void* event) { return static_cast<const SDL_Event*>(event)->type != SDL_QUIT; });
  engine_->AddHook(this);
}

void DesktopScenarioWindow::Detach() {
  if (!engine_) return;
  engine_->RemoveHook(this);
  framesBefore_ += CurrentFrames();
  input_.reset();
  renderer_.reset();
  engine_ = nullptr;
}

uint64_t DesktopScenarioWindow::CurrentFrames() const { return renderer_ ? renderer_->framesShown() : 0; }

void DesktopScenarioWindow::Render() {
  if (!renderer_ || !stopReason_.empty()) return;
  renderer_->Render();
  DrainEvents();
}

void DesktopScenarioWindow::DrainEvents() {
  // The poll sets the engine's screen to the window's size; the run keeps the
  // headless one, so `input touch X Y` lands where it does headless.
  engine::ApplicationState& state = engine_->app();
  const int width = state.screenWidth, height = state.screenHeight;
  const engine::SdlInput::Requests requests = input_->Poll();
  state.screenWidth = width;
  state.screenHeight = height;
  if (requests.quit) stopReason_ = "the window was closed";
}

size_t DesktopScenarioWindow::UiTriangles() const {
  engine::UiDrawList list(glyphs_.get());
  list.Build();
  return list.vertices().size() / 3;
}

engine::Result<ScenarioShot> DesktopScenarioWindow::SaveScreenshot(const std::filesystem::path& path) {
  if (!renderer_) return engine::Failure{stopReason_.empty() ? "no app run is drawn" : stopReason_};
  renderer_->RequestCapture();
  renderer_->Render();
  const auto frame = renderer_->TakeCapture();
  if (!frame) return engine::Failure{"the window showed no frame to save (minimised?)"};
  if (!engine::SavePng(*frame, path)) return engine::Failure{"cannot write the screenshot '" + path.string() + "'"};
  const engine::ImageStats stats = engine::MeasureImage(frame->rgba);
  return ScenarioShot{frame->width, frame->height, stats.distinctColors, renderer_->meshesDrawn(), UiTriangles()};
}

}  // namespace app
