// The desktop's frame hook: after each engine frame it draws the scenes and
// the canvases into the window, letterboxed to the canvas's landscape shape,
// and shows the result. Everything the GPU needs up front (shaders, meshes,
// the glyph atlas) is built when the renderer is made, before the first frame.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/gpu/SceneRenderer.h"
#include "platform/render/gpu/Screenshot.h"
#include "platform/render/gpu/UiRenderer.h"

namespace engine {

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

  // The next drawn frame, as it will be shown.
  void RequestCapture() { captureRequested_ = true; }
  // The frame captured since the request, once.
  std::optional<CapturedFrame> TakeCapture();
  // Meshes drawn in the last frame.
  size_t meshesDrawn() const { return meshesDrawn_; }
  uint64_t framesShown() const { return framesShown_; }
  // The button under a held mouse button or finger draws pressed.
  void SetPressedButton(const Button* button) { pressed_ = button; }
  // Drawn over the UI each frame (it keeps itself hidden until asked).
  void SetOverlay(DevOverlay* overlay) { overlay_ = overlay; }

 private:
  Renderer(Engine& engine, GlWindow& window) : engine_(engine), window_(window) {}

  Engine& engine_;
  GlWindow& window_;
  std::unique_ptr<GlyphAtlas> glyphs_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<UiDrawList> uiList_;
  const Button* pressed_ = nullptr;
  DevOverlay* overlay_ = nullptr;
  bool captureRequested_ = false;
  std::optional<CapturedFrame> capture_;
  size_t meshesDrawn_ = 0;
  uint64_t framesShown_ = 0;
};

}  // namespace engine
