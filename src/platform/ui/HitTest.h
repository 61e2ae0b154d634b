// Which button a touch or click lands on.
#pragma once

#include "platform/engine/Math.h"

namespace engine {

class Button;

// The top-most button that would fire (interactable, enabled, active in the
// hierarchy) under an enabled canvas whose rect contains the canvas point;
// nullptr when none. A higher canvas sortingOrder is on top; within one order
// the later object in hierarchy order draws on top. Other widgets do not
// block touches.
Button* HitTestButton(Vector2 canvasPoint);

}  // namespace engine
