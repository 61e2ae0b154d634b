#include "platform/ui/PointerRouter.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"

namespace engine {

PointerRouter::PointerRouter(Engine& engine) : engine_(engine) { engine_.AddHook(this); }

PointerRouter::~PointerRouter() { engine_.RemoveHook(this); }

void PointerRouter::AfterUpdate() {
  // Copied: a press may change what the next frame sees, never this list.
  const auto touches = engine_.input().touches;
  for (const auto& touch : touches)
    if (touch.phase == TouchPhase::Began) Press(touch.position);
  if (Input::GetMouseButtonDown(0)) Press(Input::mousePosition());
}

void PointerRouter::Press(Vector2 screenPoint) {
  const auto& app = engine_.app();
  const Vector2 screen(static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight));
  auto canvasPoint = ScreenToCanvas(screenPoint, screen);
  if (!canvasPoint) return;
  if (Button* button = HitTestButton(*canvasPoint)) button->Click();
}

}  // namespace engine
