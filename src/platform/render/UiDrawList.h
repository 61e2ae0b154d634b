// The UI of every enabled canvas as triangles in canvas units (1920x1080,
// y up), back to front: canvases by sortingOrder, then hierarchy order.
// Built on the CPU each frame; the GPU side only uploads and draws it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"

namespace engine {

class Button;
class GameObject;
class GlyphAtlas;
class Image;
class Text;
class Texture2D;

struct UiVertex {
  Vector2 position;  // canvas units
  Vector2 uv;
  Color color;
};

// Which texture a run of triangles samples: plain white (flat colour), the
// glyph atlas (its alpha), or a raw image's texture.
enum class UiTexture { White, Glyphs, Raw };

struct UiBatch {
  UiTexture kind = UiTexture::White;
  const Texture2D* texture = nullptr;  // for Raw
  uint32_t first = 0;                  // first vertex
  uint32_t count = 0;                  // vertices, three per triangle
};

class UiDrawList {
 public:
  // Without glyphs, text is left out.
  explicit UiDrawList(const GlyphAtlas* glyphs) : glyphs_(glyphs) {}

  // The canvases of the current engine; the pressed button draws darker.
  void Build(const Button* pressed = nullptr);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiBatch>& batches() const { return batches_; }

 private:
  void Emit(GameObject* object, const Button* pressed);
  void AddImage(const Image& image, Rect rect, Color color);
  void AddText(const Text& text, Rect rect);
  void AddQuad(Rect rect, Vector2 uvMin, Vector2 uvMax, Color color, UiTexture kind, const Texture2D* texture);
  void AddFan(Vector2 origin, Rect rect, float startDegrees, float sweepDegrees, Color color);
  void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, UiTexture kind, const Texture2D* texture);

  const GlyphAtlas* glyphs_;
  std::vector<UiVertex> vertices_;
  std::vector<UiBatch> batches_;
};

}  // namespace engine
