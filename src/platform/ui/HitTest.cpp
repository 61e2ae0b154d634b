#include "platform/ui/HitTest.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

struct Hit {
  Button* button = nullptr;
  int sortingOrder = 0;
};

// Later visits win ties, so the hit that stays is the one drawn last.
void Visit(GameObject* object, const Canvas* canvas, Vector2 point, Hit& best) {
  if (object->IsDestroyed() || !object->activeInHierarchy()) return;
  if (const auto* own = object->GetComponent<Canvas>()) {
    if (!own->enabled()) return;  // nothing under a disabled canvas is drawn
    canvas = own;
  }
  auto* button = canvas ? object->GetComponent<Button>() : nullptr;
  if (button && button->NotClickableReason().empty() && CanvasRectOf(object).Contains(point) &&
      (!best.button || canvas->sortingOrder >= best.sortingOrder))
    best = {button, canvas->sortingOrder};
  for (GameObject* child : object->children()) Visit(child, canvas, point, best);
}

}  // namespace

Button* HitTestButton(Vector2 canvasPoint) {
  Hit best;
  for (const auto& object : Engine::Current().objects())
    if (!object->parent()) Visit(object.get(), nullptr, canvasPoint, best);
  return best.button;
}

}  // namespace engine
