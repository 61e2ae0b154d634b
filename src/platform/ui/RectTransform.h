// UI widgets of the engine: rect transforms, canvases, text, images, sliders,
// buttons and raw images, plus path lookup and touch hit-testing. Positions are
// canvas units of the 1920x1080 reference resolution (see Canvas.h), origin at
// the bottom-left, y up.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"

namespace engine {

class GameObject;

// The layout rectangle of a UI object, relative to its parent's rectangle.
// It sits beside the object's Transform; the Transform's scale and rotation
// do not affect the layout.
class RectTransform : public Component {
 public:
  // Fractions of the parent rect that the corners hang on.
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  // The pivot, as a fraction of this rect: the point anchoredPosition places.
  Vector2 pivot{0.5f, 0.5f};
  // Pivot offset from the anchor point (lerp of the anchors by the pivot).
  Vector2 anchoredPosition{0, 0};
  // Size beyond the distance between the anchors.
  Vector2 sizeDelta{100, 100};

  // This rect laid out inside a parent rect.
  Rect RectIn(const Rect& parent) const;
  // This rect in canvas coordinates, through the parent chain.
  Rect CanvasRect() const;
};

// The rect of any object in canvas coordinates: a Canvas covers the whole
// canvas, a RectTransform lays out inside its parent's rect, and an object
// with neither passes its parent's rect through. Roots sit in the full canvas.
Rect CanvasRectOf(const GameObject* object);

}  // namespace engine
