#include "platform/render/gpu/Renderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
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

void ClearTo(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

float Aspect(PixelSize size) { return static_cast<float>(size.width) / static_cast<float>(size.height); }

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(Engine& engine, GlWindow& window, std::string& why) {
  auto renderer = std::unique_ptr<Renderer>(new Renderer(engine, window));
  renderer->glyphs_ = GlyphAtlas::Load(GlyphAtlas::DefaultFont(), kBakedPixelHeight);
  if (!renderer->glyphs_) Debug::LogWarning("render: no font, the UI is drawn without text");
  if (!renderer->MakeGpuParts(why)) return nullptr;
  renderer->uiList_ = std::make_unique<UiDrawList>(renderer->glyphs_.get());
  renderer->WarmUp();
  engine.AddHook(renderer.get());
  return renderer;
}

bool Renderer::MakeGpuParts(std::string& why) {
  const RenderSettings settings = RenderSettingsFor(QualitySettings::current());
  scene_ = SceneRenderer::Create(why);
  if (scene_) shadows_ = ShadowMap::Create(std::max(settings.shadowMapSize, 1), why);
  if (shadows_) ui_ = UiRenderer::Create(glyphs_.get(), why);
  if (!ui_) return false;
  const Vector2 drawable = window_.DrawableSize();
  sceneTarget_ = std::make_unique<RenderTarget>(ScaledSize(drawable, settings.resolutionScale));
  return true;
}

// Every program once through each kind of framebuffer it meets in play: the
// shadow map, an offscreen picture (the scaled scene, a camera's texture) and
// the window, then the stretch onto the window and the UI's textures.
void Renderer::WarmUp() {
  scene_->CollectWarmUpSet();
  ScenePass pass;
  pass.eye.position = {0, 0, -3};
  pass.eye.farPlane = 100;
  const LightSpace light = FitLightSpace(pass.eye, 10, SceneRenderer::TowardsLight(), shadows_->size(), 10);
  shadows_->Begin(glm::value_ptr(light.viewProjection));
  scene_->DrawCasters(light, shadows_->size(), Camera::kEverything);
  shadows_->End();
  RenderTarget picture({16, 16});
  for (bool offscreen : {true, false}) {
    if (offscreen)
      picture.Bind();
    else
      glViewport(0, 0, 16, 16);
    ClearTo(SceneRenderer::kSky);
    scene_->Draw(pass);
    pass.shadows = shadows_.get();
    pass.light = &light;
    pass.shadowDistance = 10;
    scene_->Draw(pass);
    pass.shadows = nullptr;
    pass.light = nullptr;
  }
  picture.BlitToWindow(0, 0, 32, 32);
  glViewport(0, 0, 32, 32);
  ui_->WarmUp(picture.colorTexture());
  glFinish();
}

Renderer::~Renderer() { engine_.RemoveHook(this); }

RenderTarget& Renderer::TargetFor(const std::shared_ptr<RenderTexture>& texture) {
  CameraTarget& entry = cameraTargets_[texture.get()];
  const PixelSize size{std::max(texture->width(), 1), std::max(texture->height(), 1)};
  if (!entry.target) entry.target = std::make_unique<RenderTarget>(size);
  entry.target->Resize(size);
  entry.texture = texture;
  return *entry.target;
}

// A camera's texture is redrawn only while a raw image shows it; its
// picture is made the first frame the camera exists, so showing it later
// costs no allocation in play.
void Renderer::DrawTextureCameras() {
  std::erase_if(cameraTargets_, [](const auto& entry) { return entry.second.texture.expired(); });
  std::unordered_set<const Texture2D*> shown;
  for (const UiBatch& batch : uiList_->batches())
    if (batch.kind == UiTexture::Raw) shown.insert(batch.texture);
  glDisable(GL_SCISSOR_TEST);
  for (Camera* camera : Camera::TextureCameras()) {
    RenderTarget& target = TargetFor(camera->targetTexture);
    if (!shown.contains(camera->targetTexture.get())) continue;
    target.Bind();
    ClearTo(SceneRenderer::kSky);
    ScenePass pass;
    pass.eye = ViewOf(*camera, Aspect(target.size()), camera->farClipPlane);
    pass.layers = camera->cullingMask;
    pass.heightPixels = static_cast<float>(target.size().height);
    pass.fog = false;  // a map shows the whole town alike
    scene_->Draw(pass);
  }
  drawnTextures_.clear();
  for (const auto& [texture, entry] : cameraTargets_) drawnTextures_[texture] = entry.target->colorTexture();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// PROFILE-TEMP
#include <chrono>
#include <cstdio>
#include <cstdlib>
static double g_stage[8]; static int g_frames;
static std::chrono::steady_clock::time_point g_t;
static void Mark(int i) { if (!getenv("PROF")) return; glFinish(); auto n = std::chrono::steady_clock::now(); if (i >= 0) g_stage[i] += std::chrono::duration<double, std::milli>(n - g_t).count(); g_t = n; }
bool Renderer::DrawShadows(const ScenePass& pass, const RenderSettings& settings, LightSpace& light) {
  if (!settings.shadows) return false;
  shadows_->Resize(settings.shadowMapSize);
  light = FitLightSpace(pass.eye, settings.shadowDistance, SceneRenderer::TowardsLight(), shadows_->size(),
                        kCasterReach);
  shadows_->Begin(glm::value_ptr(light.viewProjection));
  scene_->DrawCasters(light, shadows_->size(), pass.layers);
  shadows_->End();
  Mark(2);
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
    if (DrawShadows(pass, settings, light)) {
      pass.shadows = shadows_.get();
      pass.light = &light;
      pass.shadowDistance = settings.shadowDistance;
    }
  }
  if (scaled) {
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
  if (scaled) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    sceneTarget_->BlitToWindow(viewport.x, viewport.y, viewport.width, viewport.height);
  }
  return drawn;
}

void Renderer::Render() {
  Mark(-1);
  const Vector2 drawable = window_.DrawableSize();
  if (drawable.x < 1 || drawable.y < 1) return;  // minimised: nothing to show
  const Letterbox box = LetterboxFor(drawable);
  const Viewport viewport{static_cast<int>(box.offset.x), static_cast<int>(box.offset.y),
                          static_cast<int>(Canvas::kReferenceWidth * box.scale),
                          static_cast<int>(Canvas::kReferenceHeight * box.scale)};
  RenderSettings settings = RenderSettingsFor(QualitySettings::current());
  if (getenv("SMAP")) settings.shadowMapSize = atoi(getenv("SMAP"));  // PROFILE-TEMP
  if (getenv("SCALE")) settings.resolutionScale = atof(getenv("SCALE"));  // PROFILE-TEMP
  if (getenv("NOSHADOW")) settings.shadows = false;  // PROFILE-TEMP

  uiList_->Build(pressed_);
  scene_->Collect();
  Mark(0);
  DrawTextureCameras();
  Mark(1);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, static_cast<GLsizei>(drawable.x), static_cast<GLsizei>(drawable.y));
  ClearTo({0, 0, 0, 1});  // the bars
  meshesDrawn_ = DrawMainCamera(viewport, settings);
  Mark(3);

  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  ui_->Draw(*uiList_, drawnTextures_);
  Mark(4);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, static_cast<GLsizei>(drawable.x), static_cast<GLsizei>(drawable.y));
  if (overlay_) overlay_->Draw(engine_.time().unscaledDeltaTime);

  if (captureRequested_) {
    capture_ = CaptureFrame(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
    captureRequested_ = false;
  }
  window_.Swap();
  Mark(5);
  ++framesShown_;
  if (getenv("PROF") && ++g_frames % 200 == 0) { std::printf("collect %.2f map %.2f shadow %.2f main %.2f ui %.2f swap %.2f\n", g_stage[0]/200, g_stage[1]/200, g_stage[2]/200, g_stage[3]/200, g_stage[4]/200, g_stage[5]/200); for (double& d : g_stage) d = 0; }
}

std::optional<CapturedFrame> Renderer::TakeCapture() {
  auto frame = std::move(capture_);
  capture_.reset();
  return frame;
}

}  // namespace engine
