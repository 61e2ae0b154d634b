// The UI of every enabled canvas as triangles in canvas units (1920x1080,
// y up), back to front: canvases by sortingOrder, then hierarchy order.
// Built on the CPU each frame; the GPU side only uploads and draws it.
// Images draw with their theme shape (rounded corners, an edge, a ring),
// icons from their shapes, and a pressed button drops and darkens with its
// caption; the focused one wears a ring.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/UiPainter.h"
#include "platform/ui/Rect.h"

namespace engine {

class Button;
class GameObject;
class GlyphAtlas;
class Icon;
class Image;
class Text;

class UiDrawList {
 public:
  // How far a pressed button drops, how much it darkens, and the focus ring
  // (the style note's kFocus, 4 units outside the button).
  static constexpr float kPressedDrop = 4;
  static constexpr float kPressedShade = 0.8f;
  static constexpr float kFocusWidth = 4;
  static constexpr Color kFocusColor{0x6f / 255.0f, 0xe3 / 255.0f, 1.0f, 1.0f};

  // Without glyphs, text is left out.
  explicit UiDrawList(const GlyphAtlas* glyphs) : glyphs_(glyphs) {}

  // The canvases of the current engine; the pressed button draws pressed,
  // the focused one with its ring.
  void Build(const Button* pressed = nullptr, const Button* focused = nullptr);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiBatch>& batches() const { return batches_; }

 private:
  void Emit(GameObject* object, const Button* pressed, const Button* focused);
  void AddImage(const Image& image, Rect rect, Color color);
  void AddFilled(const Image& image, Rect rect, Color color, float fill);
  void AddText(const Text& text, Rect rect);
  void AddFan(Vector2 origin, Rect rect, float startDegrees, float sweepDegrees, Color color);

  // How opaque the object being emitted draws (the screen fades above it).
  Color Faded(Color color) const { return {color.r, color.g, color.b, color.a * fade_}; }

  const GlyphAtlas* glyphs_;
  float fade_ = 1;
  std::vector<UiVertex> vertices_;
  std::vector<UiBatch> batches_;
  UiPainter painter_{vertices_, batches_};
};

}  // namespace engine
