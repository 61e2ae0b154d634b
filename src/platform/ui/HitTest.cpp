#include "platform/ui/HitTest.h"

#include <algorithm>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace engine {

namespace {

struct Candidate {
  PointerTarget target;
  int sortingOrder = 0;
};

bool Grabbable(const Slider* slider) { return slider && slider->enabled() && slider->draggable; }

// Every widget that takes a pointer, in hierarchy order; nullopt point: all of
// them, wherever they are.
void Visit(GameObject* object, const Canvas* canvas, std::optional<Vector2> point, bool sliders,
           std::vector<Candidate>& found) {
  if (object->IsDestroyed() || !object->activeInHierarchy()) return;
  if (const auto* own = object->GetComponent<Canvas>()) {
    if (!own->enabled()) return;  // nothing under a disabled canvas is drawn
    canvas = own;
  }
  if (canvas && (!point || CanvasRectOf(object).Contains(*point))) {
    auto* button = object->GetComponent<Button>();
    if (button && button->NotClickableReason().empty()) found.push_back({{button, nullptr}, canvas->sortingOrder});
    auto* slider = sliders ? object->GetComponent<Slider>() : nullptr;
    if (Grabbable(slider)) found.push_back({{nullptr, slider}, canvas->sortingOrder});
  }
  for (GameObject* child : object->children()) Visit(child, canvas, point, sliders, found);
}

// Bottom-most first: a stable sort by canvas order keeps hierarchy order
// within one order, and later draws on top.
std::vector<Candidate> DrawOrder(std::optional<Vector2> point, bool sliders) {
  std::vector<Candidate> found;
  for (const auto& object : Engine::Current().objects())
    if (!object->parent()) Visit(object.get(), nullptr, point, sliders, found);
  std::stable_sort(found.begin(), found.end(),
                   [](const Candidate& a, const Candidate& b) { return a.sortingOrder < b.sortingOrder; });
  return found;
}

// A button over the whole canvas (a full-screen ad's blocker, a modal
// backdrop) takes every tap, so nothing drawn under it can be reached.
bool CoversTheCanvas(const Button* button) {
  const Rect rect = CanvasRectOf(button->gameObject()), full = Canvas::FullRect();
  return rect.xMin() <= full.xMin() && rect.yMin() <= full.yMin() && rect.xMax() >= full.xMax() &&
         rect.yMax() >= full.yMax();
}

}  // namespace

Button* HitTestButton(Vector2 canvasPoint) {
  const auto found = DrawOrder(canvasPoint, false);
  return found.empty() ? nullptr : found.back().target.button;
}

PointerTarget HitTestPointer(Vector2 canvasPoint) {
  const auto found = DrawOrder(canvasPoint, true);
  return found.empty() ? PointerTarget{} : found.back().target;
}

std::vector<Button*> ClickableButtons() {
  std::vector<Button*> buttons;
  for (const Candidate& candidate : DrawOrder(std::nullopt, false)) {
    Button* button = candidate.target.button;
    if (CoversTheCanvas(button))
      buttons.clear();
    else
      buttons.push_back(button);
  }
  return buttons;
}

}  // namespace engine
