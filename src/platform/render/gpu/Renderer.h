// The desktop's frame hook: after each engine frame it draws the cameras that
// fill render textures, the main camera's scene (with the light's shadow map
// when the quality preset has shadows, at the preset's resolution scale,
// stretched onto the window letterboxed to the canvas's landscape shape) and
// the canvases at the window's full resolution, and shows the result.
// Everything the GPU needs up front (shaders, the glyph atlas, the offscreen
// pictures) is made with the renderer; the driver's variants of the scene
// shaders (for what the quality preset draws) and a camera's picture the
// first frame a camera exists, so never in play.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/engine/Engine.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/gpu/ReflectionPass.h"
#include "platform/render/gpu/RenderTarget.h"
#include "platform/render/gpu/SceneRenderer.h"
#include "platform/render/gpu/Screenshot.h"
#include "platform/render/gpu/ShadowMap.h"
#include "platform/render/gpu/UiRenderer.h"
#include "platform/ui/RenderTexture.h"

namespace engine {

class Camera;
class DevOverlay;
class GlWindow;

class Renderer : public FrameHook {
 public:
  // nullptr (reason in why) when a shader does not build.
  static std::unique_ptr<Renderer> Create(Engine& engine, GlWindow& window, std::string& why);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Render() override;
  // The window keeps showing the frozen game and the ad over it.
  void BackgroundRender() override { Render(); }

  // The next drawn frame, as it will be shown.
  void RequestCapture() { captureRequested_ = true; }
  // The frame captured since the request, once.
  std::optional<CapturedFrame> TakeCapture();
  // Meshes drawn in the last frame by the main camera.
  size_t meshesDrawn() const { return meshesDrawn_; }
  uint64_t framesShown() const { return framesShown_; }
  // The button under a held mouse button or finger draws pressed.
  void SetPressedButton(const Button* button) { pressed_ = button; }
  // The keyboard or controller focus wears a ring.
  void SetFocusedButton(const Button* button) { focused_ = button; }
  // Drawn over the UI each frame (it keeps itself hidden until asked).
  void SetOverlay(DevOverlay* overlay) { overlay_ = overlay; }

 private:
  // The letterboxed canvas in window pixels.
  struct Viewport {
    int x = 0, y = 0, width = 1, height = 1;
  };
  struct CameraTarget {
    std::weak_ptr<RenderTexture> texture;
    std::unique_ptr<RenderTarget> target;
    bool shownLastFrame = false;
    int nextBand = 0;
    int framesSinceBand = 0;
  };
  Renderer(Engine& engine, GlWindow& window) : engine_(engine), window_(window) {}
  bool MakeGpuParts(std::string& why);
  // What of the scene a preset draws: the shadow map, and the main camera
  // into an offscreen picture.
  struct DrawKinds {
    bool shadows = false, scaled = false;
    bool operator==(const DrawKinds&) const = default;
  };
  void WarmUpScene(const DrawKinds& kinds);
  void DrawTextureCameras();
  void DrawTextureCamera(const Camera& camera, CameraTarget& entry);
  CameraTarget& TargetFor(const std::shared_ptr<RenderTexture>& texture);
  size_t DrawMainCamera(const Viewport& viewport, const RenderSettings& settings);
  bool DrawShadows(const ScenePass& pass, const RenderSettings& settings, LightSpace& light);

  Engine& engine_;
  GlWindow& window_;
  std::unique_ptr<GlyphAtlas> glyphs_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<ShadowMap> shadows_;
  std::unique_ptr<RenderTarget> sceneTarget_;  // the scene below full resolution
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<ReflectionPass> reflections_;
  std::unique_ptr<UiDrawList> uiList_;
  std::unordered_map<const Texture2D*, CameraTarget> cameraTargets_;
  GpuTextures drawnTextures_;
  const Button* pressed_ = nullptr;
  const Button* focused_ = nullptr;
  DevOverlay* overlay_ = nullptr;
  std::optional<DrawKinds> warmFor_;  // none until the first warm-up
  bool captureRequested_ = false;
  std::optional<CapturedFrame> capture_;
  size_t meshesDrawn_ = 0;
  uint64_t framesShown_ = 0;
};

}  // namespace engine
