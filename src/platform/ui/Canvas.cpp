/*
 * Fits the 1920x1080 canvas onto a screen and converts points both ways through the same
 * LetterboxFor.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace engine {

Letterbox LetterboxFor(Vector2 screenSize) {
  // A 2400x1080 screen gives min(1.25, 1) = 1, hence an offset of (240, 0).
  const float scale =
      std::max(0.0f, std::min(screenSize.x / Canvas::kReferenceWidth, screenSize.y / Canvas::kReferenceHeight));
  const Vector2 shown = Canvas::referenceResolution() * scale;
  return {scale, (screenSize - shown) * 0.5f};
}

std::optional<Vector2> ScreenToCanvas(Vector2 screenPoint, Vector2 screenSize) {
  const Letterbox box = LetterboxFor(screenSize);
  // A zero or negative screen side gives scale 0, which cannot be divided by.
  if (!(box.scale > 0)) return std::nullopt;
  return (screenPoint - box.offset) / box.scale;
}

Vector2 CanvasToScreen(Vector2 canvasPoint, Vector2 screenSize) {
  const Letterbox box = LetterboxFor(screenSize);
  return canvasPoint * box.scale + box.offset;
}

}  // namespace engine
