#include "platform/render/gpu/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <glm/gtc/type_ptr.hpp>
#include <unordered_set>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/kits/Camera.h"
#include "platform/render/gpu/DevOverlay.h"
#include "platform/render/gpu/GlWindow.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {

// Canvas text is drawn at up to about this size; larger text is scaled up.
constexpr float kBakedPixelHeight = 64;
// How far behind the shadows' reach, towards the sun, a tall building still
// casts into it.
constexpr float kCasterReach = 60;
constexpr float kCanvasAspect = Canvas::kReferenceWidth / Canvas::kReferenceHeight;
// A camera's texture is redrawn in this many bands of rows, one band every
// kFramesPerBand frames, so all of it ten times a second at 60 fps: a town
// map changes by a fraction of a texel a frame (the bike's marker moves about
// a texel a tenth of a second), and the whole town's triangles each frame
// would cost a software rasteriser as much as the street in view.
constexpr int kTextureBands = 3;
constexpr int kFramesPerBand = 2;

void ClearTo(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

float Aspect(PixelSize size) { return static_cast<float>(size.width) / static_cast<float>(size.height); }

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(Engine& engine, GlWindow& window, std::string& why) {
  auto renderer = std::unique_ptr<Renderer>(new Renderer(engine, window));
  renderer->glyphs_ = GlyphAtlas::LoadGameFonts(kBakedPixelHeight);
  if (!renderer->glyphs_) Debug::LogWarning("render: no font, the UI is drawn without text");
  if (!renderer->MakeGpuParts(why)) return nullptr;
  if (renderer->glyphs_) renderer->glyphs_->ReleasePixels();  // the UI's texture has them: 1 MiB
  renderer->uiList_ = std::make_unique<UiDrawList>(renderer->glyphs_.get());
  {
    const RenderTarget sample({16, 16});  // stands for a camera's texture
    renderer->ui_->WarmUp(sample.colorTexture());
  }
  engine.AddHook(renderer.get());
  return renderer;
}

bool Renderer::MakeGpuParts(std::string& why) {
  const RenderSettings settings = RenderSettingsFor(QualitySettings::current());
  scene_ = SceneRenderer::Create(why);
  if (scene_) shadows_ = ShadowMap::Create(std::max(settings.shadowMapSize, 1), why);
  if (shadows_) ui_ = UiRenderer::Create(glyphs_.get(), why);
  if (ui_) reflections_ = ReflectionPass::Create();
  return reflections_ != nullptr;
}

// The scene's programs once through each kind of framebuffer the preset
// draws them into: the shadow map (with shadows), the main camera's picture
// with its sky (the window, or an offscreen picture stretched onto it when
// scaled) and an offscreen picture without sky (camera textures, mirrors).
// Done the first frame a camera exists, so a splash of only UI is not kept
// waiting for it, and again when a preset (a menu's choice) draws other
// kinds: the driver keeps every variant it builds, about 2.5 MiB for the
// kinds a preset never draws.
void Renderer::WarmUpScene(const DrawKinds& kinds) {
  const auto start = std::chrono::steady_clock::now();
  scene_->CollectWarmUpSet();
  ScenePass pass;
  pass.eye.position = {0, 0, -3};
  pass.eye.farPlane = 100;
  const LightSpace light = FitLightSpace(pass.eye, 10, SceneRenderer::TowardsLight(), shadows_->size(), 10);
  if (kinds.shadows) {
    shadows_->Begin(glm::value_ptr(light.viewProjection));
    scene_->DrawCasters(light, shadows_->size(), Camera::kEverything);
    shadows_->End();
  }
  RenderTarget picture({16, 16});
  picture.Bind();
  ClearTo(SceneRenderer::kSky);
  scene_->Draw(pass);
  if (kinds.scaled) {
    picture.Bind();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 16, 16);
  }
  ClearTo(SceneRenderer::kSky);
  pass.sky = true;
  if (kinds.shadows) {
    pass.shadows = shadows_.get();
    pass.light = &light;
    pass.shadowDistance = 10;
  }
  scene_->Draw(pass);
  if (kinds.scaled) picture.BlitToWindow(0, 0, 32, 32);
  glFinish();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  Debug::Log("render: the scene's shader variants were built in " + std::to_string(std::lround(ms)) + " ms");
}

Renderer::~Renderer() { engine_.RemoveHook(this); }

Renderer::CameraTarget& Renderer::TargetFor(const std::shared_ptr<RenderTexture>& texture) {
  CameraTarget& entry = cameraTargets_[texture.get()];
  const PixelSize size{std::max(texture->width(), 1), std::max(texture->height(), 1)};
  if (!entry.target) entry.target = std::make_unique<RenderTarget>(size);
  entry.target->Resize(size);
  entry.texture = texture;
  return entry;
}

// A camera's texture is redrawn only while a raw image shows it, whole the
// first frame it shows and a band every kFramesPerBand frames after that;
// its picture is made the first frame the camera exists, so showing it later
// allocates nothing.
void Renderer::DrawTextureCameras() {
  std::erase_if(cameraTargets_, [](const auto& entry) { return entry.second.texture.expired(); });
  std::unordered_set<const Texture2D*> shown;
  for (const UiBatch& batch : uiList_->batches())
    if (batch.kind == UiTexture::Raw) shown.insert(batch.texture);
  for (Camera* camera : Camera::TextureCameras()) {
    if (reflections_->Mirrors(camera->targetTexture.get())) continue;  // the reflection pass's own picture
    CameraTarget& entry = TargetFor(camera->targetTexture);
    const bool showing = shown.contains(camera->targetTexture.get());
    if (showing) DrawTextureCamera(*camera, entry);
    entry.shownLastFrame = showing;
  }
  drawnTextures_.clear();
  for (const auto& [texture, entry] : cameraTargets_) drawnTextures_[texture] = entry.target->colorTexture();
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::DrawTextureCamera(const Camera& camera, CameraTarget& entry) {
  if (entry.shownLastFrame && ++entry.framesSinceBand < kFramesPerBand) return;
  entry.framesSinceBand = 0;
  RenderTarget& target = *entry.target;
  const PixelSize size = target.size();
  ScenePass pass;
  pass.eye = ViewOf(camera, Aspect(size), camera.farClipPlane);
  pass.layers = camera.cullingMask;
  pass.heightPixels = static_cast<float>(size.height);
  pass.fog = false;  // a map shows the whole town alike
  target.Bind();
  if (entry.shownLastFrame) {
    const int first = size.height * entry.nextBand / kTextureBands;
    const int rows = size.height * (entry.nextBand + 1) / kTextureBands - first;
    entry.nextBand = (entry.nextBand + 1) % kTextureBands;
    pass.band = ScreenRows(first, rows, size.height);
    glViewport(0, first, size.width, rows);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, first, size.width, rows);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  ClearTo(SceneRenderer::kSky);
  scene_->Draw(pass);
}

bool Renderer::DrawShadows(const ScenePass& pass, const RenderSettings& settings, LightSpace& light) {
  if (!settings.shadows) return false;
  shadows_->Resize(settings.shadowMapSize);
  light =
      FitLightSpace(pass.eye, settings.shadowDistance, SceneRenderer::TowardsLight(), shadows_->size(), kCasterReach);
  shadows_->Begin(glm::value_ptr(light.viewProjection));
  scene_->DrawCasters(light, shadows_->size(), pass.layers);
  shadows_->End();
  return true;
}

size_t Renderer::DrawMainCamera(const Viewport& viewport, const RenderSettings& settings) {
  const Camera* camera = Camera::main();
  const bool scaled = settings.resolutionScale < 1;
  const PixelSize size = ScaledSize({viewport.width, viewport.height}, settings.resolutionScale);
  ScenePass pass;
  LightSpace light;
  if (camera) {
    pass.eye = ViewOf(*camera, kCanvasAspect, std::min(camera->farClipPlane, settings.drawDistance));
    pass.layers = camera->cullingMask;
    pass.heightPixels = static_cast<float>(scaled ? size.height : viewport.height);
    pass.sky = true;
    if (DrawShadows(pass, settings, light)) {
      pass.shadows = shadows_.get();
      pass.light = &light;
      pass.shadowDistance = settings.shadowDistance;
    }
  }
  if (scaled) {
    // Made the first frame a preset asks for it (a menu's choice), kept after.
    if (!sceneTarget_) sceneTarget_ = std::make_unique<RenderTarget>(size);
    sceneTarget_->Resize(size);
    sceneTarget_->Bind();
    glDisable(GL_SCISSOR_TEST);
  } else {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  }
  ClearTo(SceneRenderer::kSky);
  const size_t drawn = camera ? scene_->Draw(pass) : 0;
  if (camera) reflections_->DrawSurfaces(pass);
  if (scaled) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    sceneTarget_->BlitToWindow(viewport.x, viewport.y, viewport.width, viewport.height);
  }
  return drawn;
}

void Renderer::Render() {
  const Vector2 drawable = window_.DrawableSize();
  if (drawable.x < 1 || drawable.y < 1) return;  // minimised: nothing to show
  const Letterbox box = LetterboxFor(drawable);
  const Viewport viewport{static_cast<int>(box.offset.x), static_cast<int>(box.offset.y),
                          static_cast<int>(Canvas::kReferenceWidth * box.scale),
                          static_cast<int>(Canvas::kReferenceHeight * box.scale)};
  const RenderSettings settings = RenderSettingsFor(QualitySettings::current());

  const DrawKinds kinds{settings.shadows, settings.resolutionScale < 1};
  if (warmFor_ != kinds && (Camera::main() || !Camera::TextureCameras().empty())) {
    WarmUpScene(kinds);
    warmFor_ = kinds;
  }
  uiList_->Build(pressed_, focused_);
  scene_->Collect();
  reflections_->Collect();
  std::optional<ScenePass> mainView;
  if (const Camera* camera = Camera::main()) {
    mainView.emplace();
    mainView->eye = ViewOf(*camera, kCanvasAspect, std::min(camera->farClipPlane, settings.drawDistance));
    mainView->layers = camera->cullingMask;
  }
  reflections_->DrawMirrors(*scene_, mainView ? &*mainView : nullptr);
  DrawTextureCameras();
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, static_cast<GLsizei>(drawable.x), static_cast<GLsizei>(drawable.y));
  ClearTo({0, 0, 0, 1});  // the bars
  meshesDrawn_ = DrawMainCamera(viewport, settings);

  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  ui_->Draw(*uiList_, drawnTextures_);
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
