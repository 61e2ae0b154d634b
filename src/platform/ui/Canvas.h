// The root of a UI tree, and the mapping between the screen and the canvas.
#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"

namespace engine {

class Canvas : public Component {
 public:
  // Every canvas lays out on this reference resolution; the screen shows it
  // scaled to fit, with bars on the longer side.
  static constexpr float kReferenceWidth = 1920;
  static constexpr float kReferenceHeight = 1080;
  static Vector2 referenceResolution() { return {kReferenceWidth, kReferenceHeight}; }
  static Rect FullRect() { return {0, 0, kReferenceWidth, kReferenceHeight}; }

  // Canvases with a higher order draw (and take touches) above lower ones.
  int sortingOrder = 0;
};

// How the canvas sits on a screen: canvas units times scale, plus offset,
// give screen pixels.
struct Letterbox {
  float scale = 1;
  Vector2 offset{0, 0};
};

// Screen points here are pixels with the origin at the bottom-left corner,
// y up, as the engine's input reports them (the window backend flips SDL's y).
// scale = min(w / 1920, h / 1080), the canvas centred.
Letterbox LetterboxFor(Vector2 screenSize);
// None for a screen without area (a minimised window). Points on the bars
// map outside the canvas rect.
std::optional<Vector2> ScreenToCanvas(Vector2 screenPoint, Vector2 screenSize);
Vector2 CanvasToScreen(Vector2 canvasPoint, Vector2 screenSize);

}  // namespace engine
