// Draws a UiDrawList over the canvas viewport: flat colours, the glyph
// atlas's text and raw images' textures, alpha-blended back to front.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/GlyphAtlas.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/gpu/ShaderProgram.h"

namespace engine {

// GL textures drawn on the GPU this frame (render textures), by the texture
// a raw image shows; they stand in for its CPU pixels.
using GpuTextures = std::unordered_map<const Texture2D*, unsigned>;

class UiRenderer {
 public:
  // Compiles the shaders and uploads the glyph atlas (text is left out when
  // glyphs is null); nullptr, reason in why, when the shader does not build.
  static std::unique_ptr<UiRenderer> Create(const GlyphAtlas* glyphs, std::string& why);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Into the current viewport, which shows the whole 1920x1080 canvas.
  void Draw(const UiDrawList& list, const GpuTextures& drawn = {});
  // A triangle with each kind of texture (and the given GPU texture) and one
  // flat, so the driver builds its shader variants before the first frame.
  void WarmUp(unsigned gpuTexture);

 private:
  struct RawTexture {
    unsigned id = 0;
    int width = 0, height = 0;
    bool used = false;
  };
  UiRenderer() = default;
  void Upload(const UiDrawList& list);
  unsigned TextureFor(const UiBatch& batch, const GpuTextures& drawn);
  void Prepare();
  void DropUnusedTextures();

  std::unique_ptr<ShaderProgram> shader_;  // textured: glyphs, raw images
  std::unique_ptr<ShaderProgram> flat_;    // flat colours
  unsigned vertexArray_ = 0, vertexBuffer_ = 0;
  size_t capacity_ = 0;
  unsigned white_ = 0, glyphs_ = 0;
  // Raw images' textures by the texture they show; dropped the first frame
  // nothing draws them.
  std::unordered_map<const Texture2D*, RawTexture> raw_;
};

}  // namespace engine
