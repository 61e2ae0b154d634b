#include "platform/render/gpu/Renderer.h"

#include <epoxy/gl.h>

#include "platform/engine/Log.h"
#include "platform/render/gpu/DevOverlay.h"
#include "platform/render/gpu/GlWindow.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {

// Canvas text is drawn at up to about this size; larger text is scaled up.
constexpr float kBakedPixelHeight = 64;

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(Engine& engine, GlWindow& window, std::string& why) {
  auto renderer = std::unique_ptr<Renderer>(new Renderer(engine, window));
  renderer->glyphs_ = GlyphAtlas::Load(GlyphAtlas::DefaultFont(), kBakedPixelHeight);
  if (!renderer->glyphs_) Debug::LogWarning("render: no font, the UI is drawn without text");
  renderer->scene_ = SceneRenderer::Create(why);
  if (renderer->scene_) renderer->ui_ = UiRenderer::Create(renderer->glyphs_.get(), why);
  if (!renderer->ui_) return nullptr;
  renderer->uiList_ = std::make_unique<UiDrawList>(renderer->glyphs_.get());
  engine.AddHook(renderer.get());
  return renderer;
}

Renderer::~Renderer() { engine_.RemoveHook(this); }

void Renderer::Render() {
  const Vector2 drawable = window_.DrawableSize();
  if (drawable.x < 1 || drawable.y < 1) return;  // minimised: nothing to show
  const Letterbox box = LetterboxFor(drawable);
  const auto x = static_cast<GLint>(box.offset.x), y = static_cast<GLint>(box.offset.y);
  const auto w = static_cast<GLsizei>(Canvas::kReferenceWidth * box.scale);
  const auto h = static_cast<GLsizei>(Canvas::kReferenceHeight * box.scale);

  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, static_cast<GLsizei>(drawable.x), static_cast<GLsizei>(drawable.y));
  glClearColor(0, 0, 0, 1);  // the bars
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glViewport(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  const Color sky = SceneRenderer::kSky;
  glClearColor(sky.r, sky.g, sky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  meshesDrawn_ = scene_->Draw(Canvas::kReferenceWidth / Canvas::kReferenceHeight);
  uiList_->Build(pressed_);
  ui_->Draw(*uiList_);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, static_cast<GLsizei>(drawable.x), static_cast<GLsizei>(drawable.y));
  if (overlay_) overlay_->Draw(engine_.time().unscaledDeltaTime);

  if (captureRequested_) {
    capture_ = CaptureFrame(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
    captureRequested_ = false;
  }
  window_.Swap();
  ++framesShown_;
}

std::optional<CapturedFrame> Renderer::TakeCapture() {
  auto frame = std::move(capture_);
  capture_.reset();
  return frame;
}

}  // namespace engine
