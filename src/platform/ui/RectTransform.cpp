/*
 * Lays UI rectangles out from the top of the object tree down: CanvasRectOf resolves the parent
 * first, then RectIn places each rect inside it.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

// With the default fields in a 1920x1080 parent, both anchors fall on (960, 540), the size is
// 100x100 and the corner lands on (910, 490).
Rect RectTransform::RectIn(const Rect& parent) const {
  const Vector2 anchorLow = parent.min() + anchorMin * parent.size();
  const Vector2 anchorHigh = parent.min() + anchorMax * parent.size();
  const Vector2 size = (anchorHigh - anchorLow) + sizeDelta;
  const Vector2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
  const Vector2 corner = pivotAt - size * pivot;
  return {corner.x, corner.y, size.x, size.y};
}

Rect RectTransform::CanvasRect() const { return CanvasRectOf(gameObject()); }

Rect CanvasRectOf(const GameObject* object) {
  // Ends the recursion, past a root or at a Canvas.
  if (!object || object->GetComponent<Canvas>()) return Canvas::FullRect();
  const Rect parentRect = CanvasRectOf(object->parent());
  const auto* layout = object->GetComponent<RectTransform>();
  return layout ? layout->RectIn(parentRect) : parentRect;
}

}  // namespace engine
